// One speller for each language and set of options serves every call of the
// library: the quick way of words and the calls through embind make it once
// between them. In a process of its own, where no language but the one the
// library loads with (en-US) has been spoken yet.
import assert from 'node:assert/strict';
import { it } from 'node:test';
import { pathToFileURL } from 'node:url';

import { webDir } from './native.mjs';

const { load } = await import(pathToFileURL(`${webDir}/stage/index.js`).href);

it('makes the speller of a language once for the quick way and the other calls', async () => {
  const o = await load();
  // The bytes that Call leaves in the heap.
  const kept = (call) => {
    const before = o.heapInUse;
    call();
    return o.heapInUse - before;
  };
  // Each pair of calls first in its language: the first makes the speller,
  // the second must find it.
  const cases = [
    ['en-GB', (language) => o.amount('1', { language }), (language) => o.words(7, { language })],
    ['sr-Cyrl', (language) => o.words('7.5', { language }), (language) => o.ordinal(7, { language })],
    [
      'sr-Latn',
      (language) => o.words(7, { language, ignoreOne: true }),
      (language) => o.words('7', { language, ignoreOne: true, minus: null, separator: ' ' }),
    ],
    ['sr', (language) => o.words('-0.5', { language, decimalSeparator: null }), (language) => o.words('-0.5', { language })],
  ];
  for (const [language, first, second] of cases) {
    const made = kept(() => first(language));
    assert.ok(made > 10000, `${language}: the first call keeps ${made} bytes, a speller's tables`);
    const found = kept(() => second(language));
    assert.ok(found < made / 10, `${language}: the second call keeps ${found} bytes, the first ${made}`);
  }
});
