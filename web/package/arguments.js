// The arguments' JavaScript types are checked here; their values are judged by
// the library, which words each message as ostrilo-convert does for the same
// text: a number goes to it as the text String() writes.

export function text(name, value) {
  if (typeof value !== 'string') throw new TypeError(`${name} must be a string`);
  return value;
}

export function optionalText(name, value) {
  return value === undefined || value === null ? null : text(name, value);
}

export function flag(name, value) {
  if (value === undefined) return false;
  if (typeof value !== 'boolean') throw new TypeError(`${name} must be a boolean`);
  return value;
}

// The text of a number given as a string, a number or a bigint.
export function numberText(value) {
  if (typeof value === 'string') return value;
  if (typeof value === 'bigint' || typeof value === 'number') return String(value);
  throw new TypeError('the number must be a string, a number or a bigint');
}

// The text of a setting's name (a language, a style, a gender), or fallback
// where none is given.
export function nameText(name, value, fallback) {
  return value === undefined || value === null ? fallback : text(name, value);
}

// A whole number from 0 (a threshold), 0 where none is given.
export function count(name, value) {
  if (value === undefined || value === null) return 0;
  if (!Number.isSafeInteger(value) || value < 0) throw new TypeError(`${name} must be a whole number from 0`);
  return value;
}
