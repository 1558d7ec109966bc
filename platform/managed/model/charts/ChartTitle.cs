namespace Zelkor.Zeduva.Charts
{
    /// <summary>
    /// The hand-written part of a chart or axis title: it lies where its chart lies, its format
    /// and text format are its own, made on first read, its position and size are finite numbers,
    /// its right and bottom edges follow them, and the text frame that overrides its text is made by the first
    /// AddTextFrameForOverriding, kept, and given each later text. The rest is generated.
    /// </summary>
    public partial class ChartTitle
    {
        private TextFrame overridingText;
        [MadeOnRead] private Format format;
        [MadeOnRead] private ChartTextFormat textFormat;

        public ChartTitle()
        {
        }

        /// <summary>A title of `chart`, or of one of its axes.</summary>
        public ChartTitle(IChart chart) => Chart = chart;

        public IChart Chart { get; private set; }

        public float X { get; set => field = ChartNumbers.Finite(value, "A title's x"); }

        public float Y { get; set => field = ChartNumbers.Finite(value, "A title's y"); }

        public float Width { get; set => field = ChartNumbers.Finite(value, "A title's width"); }

        public float Height { get; set => field = ChartNumbers.Finite(value, "A title's height"); }

        public IBaseSlide Slide => (Chart as ISlideComponent)?.Slide;

        public IPresentation Presentation => (Chart as IPresentationComponent)?.Presentation;

        public IFormat Format => format ?? Parts.Store(this, ref format, MadeOnRead.Made(() => new Format(this)));

        public IChartTextFormat TextFormat =>
            textFormat ?? Parts.Store(this, ref textFormat, MadeOnRead.Made(() => new ChartTextFormat { Owner = this }));

        public float Right => X + Width;

        public float Bottom => Y + Height;

        public ITextFrame TextFrameForOverriding => overridingText;

        public ITextFrame AddTextFrameForOverriding(string text)
        {
            if (overridingText == null) Parts.Store(this, ref overridingText, new TextFrame(this));
            overridingText.Text = text;
            return overridingText;
        }

        public IChartComponent AsIChartComponent => this;
    }
}
