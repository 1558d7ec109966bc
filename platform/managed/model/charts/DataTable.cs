namespace Zelkor.Zeduva.Charts
{
    /// <summary>The hand-written part of a chart's data table: it lies where its chart lies, and its
    /// format and text format are its own, made on first read. The rest is generated.</summary>
    public partial class DataTable
    {
        [MadeOnRead] private Format format;
        [MadeOnRead] private ChartTextFormat textFormat;

        public DataTable()
        {
        }

        /// <summary>The data table of `chart`.</summary>
        public DataTable(IChart chart) => Chart = chart;

        public IChart Chart { get; private set; }

        public IBaseSlide Slide => (Chart as ISlideComponent)?.Slide;

        public IPresentation Presentation => (Chart as IPresentationComponent)?.Presentation;

        public IFormat Format => format ?? Parts.Store(this, ref format, MadeOnRead.Made(() => new Format(this)));

        public IChartTextFormat TextFormat =>
            textFormat ?? Parts.Store(this, ref textFormat, MadeOnRead.Made(() => new ChartTextFormat { Owner = this }));
    }
}
