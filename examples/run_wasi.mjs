// SPDX-License-Identifier: MIT
// Runs the WASI command module PROGRAM under Node.js's WASI (preview 1), with ARGs as its
// arguments, the process's standard streams as its own and no file system: the process exits
// with the status that the program's main returns or passes to exit. A trap is an uncaught
// error: Node.js reports it, and exits with status 1.
//
// usage: node --experimental-wasi-unstable-preview1 run_wasi.mjs PROGRAM [ARG...]
//   (Node.js 18 needs the flag for its WASI; later releases take it and ignore it)
import { readFile } from 'node:fs/promises';

const [program, ...programArguments] = process.argv.slice(2);
if (program === undefined) {
  console.error('usage: node run_wasi.mjs PROGRAM [ARG...]');
  process.exit(2);
}
// Node.js's WASI is experimental and says so on stderr when it is loaded: that warning alone
// is left unsaid, so that stderr holds only what the program and a failing runtime write; the
// module is loaded after that.
const emitWarning = process.emitWarning;
process.emitWarning = (warning, ...rest) => {
  const type = typeof rest[0] === 'object' ? rest[0]?.type : rest[0];
  if (type === 'ExperimentalWarning' && String(warning).startsWith('WASI')) return;
  emitWarning.call(process, warning, ...rest);
};
const { WASI } = await import('node:wasi');
const wasi = new WASI({
  version: 'preview1',
  args: [program, ...programArguments],
  env: {},
  returnOnExit: true,
});
const module = await WebAssembly.compile(await readFile(program));
// The imports by their module's name, as every Node.js with WASI takes them (Debian 12's is
// Node.js 18).
const instance = await WebAssembly.instantiate(module, { wasi_snapshot_preview1: wasi.wasiImport });
process.exitCode = wasi.start(instance);
