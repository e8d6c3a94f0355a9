// A failure of the library: its message is the one ostrilo-convert prints for
// the same input. Words that read as no number also give the word at fault and
// its place among the words (1 for the first); a setting the language cannot
// take gives the option's name.
export class OstriloError extends Error {
  constructor(failure) {
    super(failure.error);
    this.name = 'OstriloError';
    if ('word' in failure) {
      this.word = failure.word;
      this.position = failure.position;
    }
    if ('option' in failure) this.option = failure.option;
  }
}
