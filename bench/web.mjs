// The JavaScript library in one node run: the gzipped size of its JavaScript
// and WebAssembly beside a bound of 150 KB, and its words beside the n2words
// npm package's over 100,000 numbers of 1 to 15 digits in US English, given as
// numbers (as n2words takes them) and as their decimal texts, all timed in
// alternating rounds so that a busy neighbour slows each alike.
//   node bench/web.mjs PACKAGE_DIR N2WORDS_EN_US_MODULE [TARBALL]
// PACKAGE_DIR holds the package's files (its JavaScript modules and
// ostrilo-wasm.wasm);
// TARBALL, npm pack's gzipped tarball of the package, adds its size.
import { readdirSync, readFileSync, statSync } from 'node:fs';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { gzipSync } from 'node:zlib';

const [packageDir, n2wordsPath, tarball] = process.argv.slice(2);
const { load } = await import(pathToFileURL(join(packageDir, 'index.js')).href);
const { toCardinal } = await import(pathToFileURL(n2wordsPath).href);
const o = await load();

const files = readdirSync(packageDir).filter((file) => file.endsWith('.js') || file.endsWith('.wasm'));
const gzipped = files.reduce((sum, file) => sum + gzipSync(readFileSync(join(packageDir, file)), { level: 9 }).length, 0);
const sizeBound = 150 * 1024;

let seed = 2026;
const random = () => (seed = (seed * 1103515245 + 12345) % 2147483648) / 2147483648;
const numbers = [];
for (let i = 0; i < 100000; i++) {
  const digits = 1 + Math.floor(random() * 15);
  const low = digits === 1 ? 0 : 10 ** (digits - 1);
  numbers.push(low + Math.floor(random() * (10 ** digits - low)));
}
const texts = numbers.map(String);

// The two must say the same words, but for n2words' hyphens ("twenty-one").
for (let i = 0; i < 1000; i++) {
  const theirs = toCardinal(numbers[i]).replaceAll('-', ' ');
  for (const ours of [o.words(texts[i], { language: 'en-US' }), o.words(numbers[i], { language: 'en-US' })]) {
    if (ours !== theirs) throw new Error(`${texts[i]}: '${ours}' beside n2words' '${theirs}'`);
  }
}

// Each round runs the three in another order: the loop that runs first
// after another measures slower, whichever input it takes. One round first
// warms all three up (the engine's tiers, and the strings of our words'
// pieces, each made once): it is left out of the ratios, which it would
// charge to the loop that runs first, and shown apart.
const rounds = 6;
const measured = [
  ['texts', () => texts.forEach((text) => (sink += o.words(text, { language: 'en-US' }).length))],
  ['numbers', () => numbers.forEach((n) => (sink += o.words(n, { language: 'en-US' }).length))],
  ['theirs', () => numbers.forEach((n) => (sink += toCardinal(n).length))],
];
const spent = { texts: 0, numbers: 0, theirs: 0 };
let sink = 0;
const cold = {};
for (const [name, loop] of measured) {
  const start = process.hrtime.bigint();
  loop();
  cold[name] = Number(process.hrtime.bigint() - start);
}
for (let round = 0; round < rounds; round++) {
  for (let k = 0; k < measured.length; k++) {
    const [name, loop] = measured[(round + k) % measured.length];
    const start = process.hrtime.bigint();
    loop();
    spent[name] += Number(process.hrtime.bigint() - start);
  }
}
const { texts: ours, numbers: oursNumbers, theirs } = spent;
const perCall = (ns) => (ns / (rounds * numbers.length)).toFixed(0);

const row = (name, value, peer, ratio) =>
  console.log(`${name.padEnd(52)} ${String(value).padStart(12)} ${String(peer).padStart(12)} ${ratio.padStart(8)}`);
console.log(`${'JavaScript library'.padEnd(52)} ${'ours'.padStart(12)} ${'peer/bound'.padStart(12)} ${'ratio'.padStart(8)}`);
row('package, gzipped bytes (bound 150 KB)', gzipped, sizeBound, (gzipped / sizeBound).toFixed(2));
if (tarball) {
  const packed = statSync(tarball).size;
  row('npm pack tarball, bytes (bound 150 KB)', packed, sizeBound, (packed / sizeBound).toFixed(2));
}
row('words en-US of numbers, ns per call (n2words)', perCall(oursNumbers), perCall(theirs), (oursNumbers / theirs).toFixed(2));
row('words en-US of decimal texts, ns per call (n2words)', perCall(ours), perCall(theirs), (ours / theirs).toFixed(2));
// The warm-up round alone, where each loop met its inputs for the first time.
const coldCall = (ns) => (ns / numbers.length).toFixed(0);
row('  the same, untimed first round (n2words)', coldCall(cold.texts), coldCall(cold.theirs), (cold.texts / cold.theirs).toFixed(2));
if (sink === 0) console.log('(no words written)');
