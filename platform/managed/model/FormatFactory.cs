namespace Zelkor.Zeduva
{
    /// <summary>
    /// Creates empty portion, paragraph and text-frame formats. `Instance` is one factory shared
    /// by every caller; each create call gives a new format, numbered in creation order per
    /// factory so that callers can tell the formats apart.
    /// </summary>
    public class FormatFactory : IFormatFactory
    {
        private int made;

        public static FormatFactory Instance { get; set; } = new FormatFactory();

        public IPortionFormat CreatePortionFormat() => new NewPortionFormat(++made);

        public IParagraphFormat CreateParagraphFormat() => new NewParagraphFormat(++made);

        public ITextFrameFormat CreateTextFrameFormat() => new NewTextFrameFormat(++made);

        private sealed class NewPortionFormat : IPortionFormat
        {
            private readonly int number;

            internal NewPortionFormat(int number) => this.number = number;

            public override string ToString() => $"portion format {number}";
        }

        private sealed class NewParagraphFormat : IParagraphFormat
        {
            private readonly int number;

            internal NewParagraphFormat(int number) => this.number = number;

            public override string ToString() => $"paragraph format {number}";
        }

        private sealed class NewTextFrameFormat : TextFrameFormat
        {
            private readonly int number;

            internal NewTextFrameFormat(int number) => this.number = number;

            public override string ToString() => $"text-frame format {number}";
        }
    }
}
