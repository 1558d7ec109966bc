namespace Zelkor.Zeduva.Charts
{
    /// <summary>
    /// The hand-written part of a chart or axis title: the right and bottom edges follow its
    /// position and size, and the text frame that overrides its text is made by the first
    /// AddTextFrameForOverriding, kept, and given each later text. The rest is generated.
    /// </summary>
    public partial class ChartTitle
    {
        private TextFrame overridingText;

        public float Right => X + Width;

        public float Bottom => Y + Height;

        public ITextFrame TextFrameForOverriding => overridingText;

        public ITextFrame AddTextFrameForOverriding(string text)
        {
            overridingText ??= new TextFrame();
            overridingText.Text = text;
            return overridingText;
        }

        public IChartComponent AsIChartComponent => this;
    }
}
