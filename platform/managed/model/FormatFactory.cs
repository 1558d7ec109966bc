namespace Zelkor.Zeduva
{
    /// <summary>
    /// Creates empty portion, paragraph and text-frame formats, a new one on every call. `Instance`
    /// is one factory shared by every caller. A text-frame format is a placeholder, numbered in
    /// creation order per factory so that callers can tell them apart, until text-frame formats
    /// have a model of their own.
    /// </summary>
    public class FormatFactory : IFormatFactory
    {
        private int frames;

        public static FormatFactory Instance { get; set; } = new FormatFactory();

        public IPortionFormat CreatePortionFormat() => new PortionFormat();

        public IParagraphFormat CreateParagraphFormat() => new ParagraphFormat();

        public ITextFrameFormat CreateTextFrameFormat() => new NewTextFrameFormat(++frames);

        private sealed class NewTextFrameFormat : TextFrameFormat
        {
            private readonly int number;

            internal NewTextFrameFormat(int number) => this.number = number;

            public override string ToString() => $"text-frame format {number}";
        }
    }
}
