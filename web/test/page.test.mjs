// The page in a headless Chromium (Debian's, driven by playwright-core): each
// part's main path, by keyboard where a person would use it, the text Copy
// puts on the clipboard, bad input explained beside its field, and the dark
// scheme and a 360 px screen photographed into build/web/shots/.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdirSync } from 'node:fs';
import { after, before, describe, it } from 'node:test';
import { pathToFileURL } from 'node:url';

import { chromium } from 'playwright-core';

import { startServer } from '../serve.mjs';
import { webDir } from './native.mjs';

const { load } = await import(pathToFileURL(`${webDir}/stage/index.js`).href);
const shots = `${webDir}/shots`;
const executablePath = process.env.CHROMIUM ?? execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim();

let o;
let server;
let base;
// playwright-core starts Chromium on a fresh profile of its own in a
// temporary folder, and removes it when the browser closes.
let browser;

before(async () => {
  o = await load();
  server = await startServer(`${webDir}/page`, 0);
  base = `http://127.0.0.1:${server.address().port}/`;
  mkdirSync(shots, { recursive: true });
  browser = await chromium.launch({
    executablePath,
    args: [
      '--no-sandbox',
      '--headless',
      '--disable-gpu',
      '--disable-background-networking',
      '--disable-component-update',
      '--no-first-run',
      '--disable-sync',
    ],
  });
});

after(async () => {
  await browser?.close();
  server?.close();
});

// A fresh page with the library loaded; Problems collects console errors,
// page errors, failed requests and dialogs (the page must open none).
async function open(contextOptions = {}) {
  const context = await browser.newContext({
    permissions: ['clipboard-read', 'clipboard-write'],
    ...contextOptions,
  });
  const page = await context.newPage();
  const problems = [];
  page.on('console', (message) => {
    if (message.type() === 'error' || message.type() === 'warning') problems.push(`console: ${message.text()}`);
  });
  page.on('pageerror', (error) => problems.push(`page: ${error.message}`));
  page.on('requestfailed', (request) => problems.push(`request: ${request.url()}`));
  page.on('dialog', (dialog) => {
    problems.push(`dialog: ${dialog.message()}`);
    dialog.dismiss();
  });
  page.on('request', (request) => {
    if (!request.url().startsWith(base) && !request.url().startsWith('data:')) problems.push(`outside: ${request.url()}`);
  });
  await page.goto(base);
  await page.waitForSelector('body.ready');
  return { context, page, problems };
}

const digits = async (page) => Number(await page.locator('#view-digits').textContent());

describe('page', () => {
  it('loads with nothing in the console and nothing from outside', async () => {
    const { context, page, problems } = await open();
    assert.deepEqual(problems, []);
    assert.equal(await page.getByRole('status').first().textContent(), '');
    const n = await digits(page);
    assert.ok(n >= 1 && n <= 1000);
    await context.close();
  });

  it('steps the number view by buttons and arrow keys, wrapping at both ends', async () => {
    const { context, page, problems } = await open();
    const view = async () => ({
      roman: await page.locator('#view-roman').textContent(),
      words: await page.locator('#view-words').textContent(),
      digits: await digits(page),
    });
    const expected = (n) => ({ roman: o.toRoman(n), words: o.words(String(n), { language: 'en-GB' }), digits: n });

    const start = await digits(page);
    assert.deepEqual(await view(), expected(start));
    await page.getByRole('button', { name: 'Next', exact: true }).click();
    assert.deepEqual(await view(), expected(start === 1000 ? 1 : start + 1));
    await page.getByRole('button', { name: 'Previous' }).click();
    assert.deepEqual(await view(), expected(start));

    // Down to 1 by the left arrow, then past it both ways.
    await page.locator('body').focus();
    for (let n = start; n > 1; --n) await page.keyboard.press('ArrowLeft');
    assert.deepEqual(await view(), expected(1));
    await page.keyboard.press('ArrowLeft');
    assert.deepEqual(await view(), expected(1000));
    await page.keyboard.press('ArrowRight');
    assert.deepEqual(await view(), expected(1));
    await page.getByRole('button', { name: 'Previous' }).click();
    assert.equal(await digits(page), 1000);
    await page.getByRole('button', { name: 'Next', exact: true }).click();
    assert.equal(await digits(page), 1);
    assert.equal(await page.locator('#view-result').getAttribute('aria-live'), 'polite');

    assert.deepEqual(problems, []);
    await context.close();
  });

  it('is used by keyboard alone', async () => {
    const { context, page, problems } = await open();
    // From the top of a fresh page, Tab reaches the buttons, Enter and Space press them.
    const start = await digits(page);
    let reached = false;
    for (let i = 0; i < 10 && !reached; ++i) {
      await page.keyboard.press('Tab');
      reached = await page.evaluate(() => document.activeElement?.id === 'next');
    }
    assert.ok(reached, 'Tab reaches Next');
    await page.keyboard.press('Enter');
    assert.equal(await digits(page), (start % 1000) + 1);
    await page.keyboard.press('Space');
    assert.equal(await digits(page), ((start + 1) % 1000) + 1);
    await page.keyboard.press('Shift+Tab');
    await page.keyboard.press('Enter');
    assert.equal(await digits(page), (start % 1000) + 1);

    // On to the quick query: typing converts, Tab then Enter on Copy copies.
    await page.keyboard.press('Tab');
    await page.keyboard.press('Tab');
    assert.equal(await page.evaluate(() => document.activeElement?.id), 'decimal');
    await page.keyboard.type('49');
    await page.keyboard.press('Tab');
    await page.keyboard.press('Tab');
    await page.keyboard.press('Enter');
    assert.equal(await page.evaluate(() => navigator.clipboard.readText()), 'The Decimal Number 49 is equal to XLIX in Roman.');

    // The options open from the keyboard too.
    await page.locator('#language').focus();
    await page.keyboard.press('Tab');
    await page.keyboard.press('Enter');
    assert.equal(await page.locator('details').getAttribute('open'), '');
    assert.deepEqual(problems, []);
    await context.close();
  });

  it('converts both ways in the quick query and copies the dialog sentence', async () => {
    const { context, page, problems } = await open();
    const decimal = page.getByLabel('Decimal number', { exact: true });
    const roman = page.getByLabel('Roman numeral', { exact: true });
    const result = page.locator('#query-result');
    const copy = page.getByRole('button', { name: 'Copy' });
    const clipboard = () => page.evaluate(() => navigator.clipboard.readText());

    await decimal.fill('1994');
    assert.match(await result.textContent(), /MCMXCIV/);
    await copy.click();
    assert.equal(await clipboard(), 'The Decimal Number 1994 is equal to MCMXCIV in Roman.');
    assert.equal(await page.locator('#copy-status').textContent(), 'Copied.');

    await roman.fill('mdcccclxxxxiiii');
    assert.match(await result.textContent(), /1994/);
    assert.equal(await decimal.inputValue(), '');
    await copy.click();
    assert.equal(
      await clipboard(),
      'The Roman Numeral MDCCCCLXXXXIIII is equal to 1994 in Decimal.\r\n' +
        'However the Correct Roman Representation of 1994 is MCMXCIV.',
    );

    // Bad input: explained beside the field, nothing left to copy, no dialog.
    for (const [field, text, message] of [
      [decimal, '0', /1 to 10000/],
      [decimal, '10001', /1 to 10000/],
      [decimal, '12a', /1 to 10000/],
      [roman, 'MCMXCIVA', /Roman letters/],
      [roman, 'MMMMMMMMMMM', /1 to 10000/],
    ]) {
      await field.fill(text);
      assert.equal(await field.getAttribute('aria-invalid'), 'true', text);
      const id = await field.getAttribute('id');
      assert.match(await page.locator(`#${id}-error`).textContent(), message, text);
      assert.equal(await result.textContent(), '');
    }
    await copy.click();
    assert.match(await page.locator('#copy-status').textContent(), /Nothing to copy/);
    await decimal.fill('4');
    assert.equal(await decimal.getAttribute('aria-invalid'), null);
    assert.equal(await page.locator('#decimal-error').textContent(), '');
    assert.deepEqual(problems, []);
    await context.close();
  });

  it('spells numbers and amounts and reads number words in the chosen language', async () => {
    const { context, page, problems } = await open();
    assert.deepEqual(
      await page.getByLabel('Language', { exact: true }).locator('option').allTextContents(),
      ['en-US', 'en-GB', 'sr', 'sr-1250', 'sr-Latn', 'sr-Cyrl', 'hr', 'bs', 'bs-Cyrl'],
    );
    await page.getByLabel('Language', { exact: true }).selectOption('bs');
    await page.getByLabel('Amount', { exact: true }).fill('2');
    assert.deepEqual(await page.getByLabel('Currency').locator('option').allTextContents(), ['BAM', 'EUR', 'USD']);
    assert.equal(await page.locator('#amount-result').textContent(), 'dvije konvertibilne marke');
    await page.getByLabel('Language', { exact: true }).selectOption('sr-Cyrl');
    await page.getByLabel('Number', { exact: true }).fill('1234.5');
    assert.equal(await page.locator('#number-result').textContent(), o.words('1234.5', { language: 'sr-Cyrl' }));

    await page.getByLabel('Amount', { exact: true }).fill('21.01');
    assert.deepEqual(await page.getByLabel('Currency').locator('option').allTextContents(), ['RSD', 'EUR', 'USD']);
    assert.equal(await page.locator('#amount-result').textContent(), o.amount('21.01', { language: 'sr-Cyrl' }));
    await page.getByLabel('Currency').selectOption('EUR');
    await page.getByLabel('Cheque style').check();
    assert.equal(
      await page.locator('#amount-result').textContent(),
      o.amount('21.01', { language: 'sr-Cyrl', currency: 'EUR', style: 'cheque' }),
    );

    // Options change what is shown at once.
    await page.locator('summary').click();
    await page.getByLabel('Separator', { exact: true }).fill('-');
    await page.getByLabel('Ignore one').check();
    assert.equal(
      await page.locator('#number-result').textContent(),
      o.words('1234.5', { language: 'sr-Cyrl', separator: '-', ignoreOne: true }),
    );

    await page.getByLabel('Language', { exact: true }).selectOption('en-GB');
    await page.getByLabel('Number words').fill('two hundred and fifty-three');
    const read = o.readNumber('two hundred and fifty-three', { language: 'en-GB' });
    assert.equal(await page.locator('#number-words-result').textContent(), `253 (${read.canonical})`);

    // Years, in the case asked for, and read back.
    await page.getByLabel('Year', { exact: true }).fill('1984');
    assert.equal(await page.locator('#year-result').textContent(), 'nineteen eighty four');
    await page.getByLabel('Number words').fill('nineteen oh five');
    assert.equal(await page.locator('#number-words-result').textContent(), '1905 (nineteen oh five)');
    await page.getByLabel('Language', { exact: true }).selectOption('sr-Latn');
    await page.getByLabel('Year', { exact: true }).fill('2026');
    assert.equal(await page.locator('#year-result').textContent(), 'dve hiljade dvadeset šesta');
    await page.getByLabel('Genitive, as in dates').check();
    assert.equal(await page.locator('#year-result').textContent(), 'dve hiljade dvadeset šeste');
    await page.getByLabel('Language', { exact: true }).selectOption('sr');
    assert.match(await page.locator('#year-error').textContent(), /no ordinals in the tables of sr/);
    assert.equal(await page.locator('#year-result').textContent(), '');
    await page.getByLabel('Language', { exact: true }).selectOption('en-GB');

    // The word at fault is marked in the text and the message sits beside the field.
    await page.getByLabel('Number words').fill('two hundred and fifty-three fish');
    assert.equal(await page.locator('#number-words-error mark').textContent(), 'fish');
    assert.match(await page.locator('#number-words-error').textContent(), /'fish'/);
    assert.equal(await page.getByLabel('Number words').getAttribute('aria-invalid'), 'true');
    assert.equal(await page.locator('#number-words-result').textContent(), '');

    await page.getByLabel('Amount', { exact: true }).fill('1.234');
    assert.match(await page.locator('#amount-error').textContent(), /1\.234/);
    await page.getByLabel('Number', { exact: true }).fill('12x');
    assert.match(await page.locator('#number-error').textContent(), /12x/);
    assert.deepEqual(problems, []);
    await context.close();
  });

  it('turns the numbers inside a text either way, keeping its line ends', async () => {
    const { context, page, problems } = await open();
    const text = page.getByLabel('Text', { exact: true });
    const threshold = page.getByLabel('Threshold');
    const result = page.locator('#text-result');
    assert.equal(await result.getAttribute('aria-live'), 'polite');

    await text.fill('I paid twenty one dollars.');
    assert.equal(await result.textContent(), 'I paid 21 dollars.');
    // Blanks and empty lines stay as they were, and are shown as lines.
    await text.fill('  Twenty three.\n\nseven and twenty one\n');
    assert.equal(await result.textContent(), '  23.\n\n7 and 21\n');
    assert.ok((await result.boundingBox()).height > 3 * 16, 'three lines shown apart');
    await threshold.fill('10');
    assert.equal(await result.textContent(), '  23.\n\nseven and 21\n');

    // A threshold the package refuses: its message beside the field, no text.
    let refusal;
    try {
      o.textToDigits('', { threshold: 1.5 });
    } catch (error) {
      refusal = error.message;
    }
    await threshold.fill('1.5');
    assert.equal(await page.locator('#threshold-error').textContent(), refusal);
    assert.equal(await threshold.getAttribute('aria-invalid'), 'true');
    assert.equal(await result.textContent(), '');

    // From the text, Tab reaches the choice and an arrow turns it to words,
    // which has no threshold; the language is the Words section's.
    await text.fill('Paid 21 dinar.\n3,5 kg\n');
    await text.focus();
    await page.keyboard.press('Tab');
    assert.equal(await page.evaluate(() => document.activeElement?.id), 'to-digits');
    await page.keyboard.press('ArrowRight');
    assert.ok(await page.getByLabel('To words').isChecked());
    assert.equal(await threshold.isVisible(), false);
    const english = o.textToWords('Paid 21 dinar.\n3,5 kg\n', { language: 'en-GB' });
    assert.equal(await result.textContent(), english);
    await page.getByLabel('Language', { exact: true }).selectOption('sr-Latn');
    const serbian = o.textToWords('Paid 21 dinar.\n3,5 kg\n', { language: 'sr-Latn' });
    assert.notEqual(serbian, english);
    assert.equal(await result.textContent(), serbian);
    assert.equal(await page.locator('#text-language').textContent(), 'sr-Latn');

    // Back to digits: the threshold returns with its refusal, and Tab goes on to it.
    await page.getByLabel('To words').focus();
    await page.keyboard.press('ArrowLeft');
    assert.ok(await page.getByLabel('To digits').isChecked());
    assert.ok(await threshold.isVisible());
    assert.equal(await page.locator('#threshold-error').textContent(), refusal);
    await page.keyboard.press('Tab');
    assert.equal(await page.evaluate(() => document.activeElement?.id), 'threshold');
    await threshold.fill('');
    await text.fill(serbian);
    assert.equal(await result.textContent(), 'Paid 21 dinar.\n3,5 kg\n');
    assert.deepEqual(problems, []);
    await context.close();
  });

  it('follows the dark scheme and fits a 360 px screen', async () => {
    for (const [name, options] of [
      ['light-360', { viewport: { width: 360, height: 800 }, colorScheme: 'light' }],
      ['dark-360', { viewport: { width: 360, height: 800 }, colorScheme: 'dark' }],
      ['dark-1024', { viewport: { width: 1024, height: 900 }, colorScheme: 'dark' }],
    ]) {
      const { context, page, problems } = await open(options);
      await page.getByLabel('Decimal number', { exact: true }).fill('0');
      await page.getByLabel('Number words').fill('two hundred fish');
      await page.getByLabel('Amount', { exact: true }).fill('1234.56');
      await page.getByLabel('Text', { exact: true }).fill('On the twenty first of June,\nsome 1234567 people came.');
      await page.getByLabel('Threshold').fill('x');
      const layout = await page.evaluate(() => ({
        scrollWidth: document.documentElement.scrollWidth,
        background: getComputedStyle(document.body).backgroundColor,
      }));
      assert.ok(layout.scrollWidth <= options.viewport.width, `${name}: ${layout.scrollWidth} px wide`);
      const [r, g, b] = layout.background.match(/\d+/g).map(Number);
      const light = r + g + b > 3 * 128;
      assert.equal(light, options.colorScheme === 'light', `${name}: background ${layout.background}`);
      await page.screenshot({ path: `${shots}/${name}.png`, fullPage: true });
      assert.deepEqual(problems, []);
      await context.close();
    }
  });
});
