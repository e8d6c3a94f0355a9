// The native ostrilo-convert as the reference of the tests, and where the
// built package and page are (scripts/web test sets both).
import { spawnSync } from 'node:child_process';
import { existsSync } from 'node:fs';
import { fileURLToPath } from 'node:url';

const root = fileURLToPath(new URL('../../', import.meta.url));

export const webDir = process.env.OSTRILO_WEB ?? `${root}build/web`;
export const convertPath = process.env.OSTRILO_CONVERT ?? `${root}build/h-web-native/cli/ostrilo-convert`;

if (!existsSync(convertPath)) {
  throw new Error(`no native ostrilo-convert at ${convertPath}: run scripts/web test, or set OSTRILO_CONVERT`);
}

const maxBuffer = 1 << 28;

function run(args, inputs) {
  const input = inputs.map((i) => `${i}\n`).join('');
  const result = spawnSync(convertPath, args, { input, encoding: 'utf8', maxBuffer });
  // A usage error ends the program before it reads its input: the pipe then
  // breaks, and the exit status still tells.
  if (result.error && !(result.error.code === 'EPIPE' && result.status !== null)) throw result.error;
  return result;
}

// The result lines of ostrilo-convert for each line of Inputs (which must all
// convert), in one run.
export function convertLines(args, inputs) {
  const result = run(args, inputs);
  if (result.status !== 0) throw new Error(`ostrilo-convert ${args.join(' ')} failed: ${result.stderr}`);
  const lines = result.stdout.split('\n');
  lines.pop();
  if (lines.length !== inputs.length) throw new Error(`expected ${inputs.length} lines, got ${lines.length}`);
  return lines;
}

// What ostrilo-convert makes of each line of Inputs in one run: { out } with
// the result, or { err } with the message of the line's failure (without the
// program's, command's and line's names).
export function convertAll(args, inputs, result = run(args, inputs)) {
  const failures = new Map();
  for (const line of result.stderr.split('\n')) {
    const found = /^ostrilo-convert: (?:[a-z]+: )?line (\d+): (.*)$/.exec(line);
    if (found) failures.set(Number(found[1]), found[2]);
  }
  const lines = result.stdout.split('\n');
  lines.pop();
  if (lines.length + failures.size !== inputs.length) {
    throw new Error(`ostrilo-convert ${args.join(' ')}: ${lines.length} results and ${failures.size} failures for ${inputs.length} inputs: ${result.stderr}`);
  }
  return inputs.map((_, i) => (failures.has(i + 1) ? { err: failures.get(i + 1) } : { out: lines.shift() }));
}

// What ostrilo-convert prints for one operand: as convertAll, and { err }
// with the whole message for a usage error of the options.
export function convertOne(args, operand) {
  const result = run(args, [operand]);
  if (result.status === 2) return { err: result.stderr.split('\n')[0].replace(/^ostrilo-convert: /, '') };
  return convertAll(args, [operand], result)[0];
}

// What Call gives, as convertAll writes it: a failure of the library is
// { err } with its message; any other exception is let through.
export function outcome(call, OstriloError) {
  try {
    return { out: call() };
  } catch (error) {
    if (!(error instanceof OstriloError)) throw error;
    return { err: error.message };
  }
}

// Numbers of 1 to Digits digits, some negative, with and without a fraction,
// from a fixed seed.
export function sampleNumbers(count, seed = 1) {
  let state = seed;
  const next = () => {
    state = (state * 1103515245 + 12345) % 2147483648;
    return state;
  };
  const digits = (n) => Array.from({ length: n }, () => String(next() % 10)).join('');
  const numbers = [];
  for (let i = 0; i < count; ++i) {
    let text = String(BigInt(digits(1 + (next() % 15))));
    if (next() % 4 === 0) text += `.${digits(1 + (next() % 6))}`;
    if (next() % 5 === 0) text = `-${text}`;
    numbers.push(text);
  }
  return numbers;
}
