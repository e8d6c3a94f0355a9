// The JavaScript library's words beside the n2words npm package, in one node
// run: 100,000 numbers of 1 to 15 digits in US English, the two timed in
// alternating rounds so that a busy neighbour slows both alike.
//   node bench/web_words.mjs OSTRILO_MODULE N2WORDS_EN_US_MODULE
import { pathToFileURL } from 'node:url';

const [ostriloPath, n2wordsPath] = process.argv.slice(2);
const { load } = await import(pathToFileURL(ostriloPath).href);
const { toCardinal } = await import(pathToFileURL(n2wordsPath).href);
const o = await load();

let seed = 2026;
const random = () => ((seed = (seed * 1103515245 + 12345) % 2147483648) / 2147483648);
const numbers = [];
for (let i = 0; i < 100000; i++) {
  const digits = 1 + Math.floor(random() * 15);
  const low = digits === 1 ? 0 : 10 ** (digits - 1);
  numbers.push(low + Math.floor(random() * (10 ** digits - low)));
}
const texts = numbers.map(String);

let ours = 0;
let theirs = 0;
let sink = 0;
for (let round = 0; round < 6; round++) {
  let start = process.hrtime.bigint();
  for (const text of texts) sink += o.words(text, { language: 'en-US' }).length;
  ours += Number(process.hrtime.bigint() - start);
  start = process.hrtime.bigint();
  for (const n of numbers) sink += toCardinal(n).length;
  theirs += Number(process.hrtime.bigint() - start);
}
const per = (ns) => ns / (6 * numbers.length);
console.log(JSON.stringify({ ours_ns: per(ours), n2words_ns: per(theirs), ratio: ours / theirs, sink }));
