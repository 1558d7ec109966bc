namespace Zelkor.Zeduva
{
    /// <summary>
    /// Creates empty portion, paragraph and text-frame formats, a new one on every call. `Instance`
    /// is one factory shared by every caller.
    /// </summary>
    public class FormatFactory : IFormatFactory, IApart
    {
        public static FormatFactory Instance { get; set; } = new FormatFactory();

        public IPortionFormat CreatePortionFormat() => new PortionFormat();

        public IParagraphFormat CreateParagraphFormat() => new ParagraphFormat();

        public ITextFrameFormat CreateTextFrameFormat() => new TextFrameFormat();
    }
}
