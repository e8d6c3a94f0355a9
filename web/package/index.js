// Ostrilo's library in JavaScript: numbers in words, amounts of money, Roman
// numerals and number words read back, through the C++ library built for
// WebAssembly. One ES module for node (20 and later) and browsers; its calls
// are in library.js.
import { Ostrilo } from './library.js';
import createOstriloWasm from './ostrilo-wasm.js';

export { OstriloError } from './failure.js';

const wasmUrl = new URL('./ostrilo-wasm.wasm', import.meta.url);

async function instantiate() {
  if (typeof process === 'object' && typeof process.versions?.node === 'string') {
    const { readFile } = await import('node:fs/promises');
    return createOstriloWasm({ wasmBinary: await readFile(wasmUrl) });
  }
  return createOstriloWasm({ locateFile: () => wasmUrl.href });
}

let loading = null;

// The library, made once: later calls give the same object.
export function load() {
  loading ??= instantiate().then(
    (wasm) => new Ostrilo(wasm),
    (error) => {
      loading = null;
      throw error;
    },
  );
  return loading;
}
