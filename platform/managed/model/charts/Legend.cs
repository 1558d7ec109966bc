namespace Zelkor.Zeduva.Charts
{
    /// <summary>
    /// The hand-written part of a chart's legend: it lies where its chart lies, its format and text
    /// format are its own, made on first read, and its right and bottom edges follow its position
    /// and size. The rest is generated.
    /// </summary>
    public partial class Legend
    {
        [MadeOnRead] private Format format;
        [MadeOnRead] private ChartTextFormat textFormat;
        [MadeOnRead] private LegendEntryCollection entries;

        public Legend()
        {
        }

        /// <summary>The legend of `chart`.</summary>
        public Legend(IChart chart) => Chart = chart;

        public IChart Chart { get; private set; }

        public float X { get; set => field = ChartNumbers.Finite(value, "A legend's x"); }

        public float Y { get; set => field = ChartNumbers.Finite(value, "A legend's y"); }

        public float Width { get; set => field = ChartNumbers.Finite(value, "A legend's width"); }

        public float Height { get; set => field = ChartNumbers.Finite(value, "A legend's height"); }

        public IBaseSlide Slide => (Chart as ISlideComponent)?.Slide;

        public IPresentation Presentation => (Chart as IPresentationComponent)?.Presentation;

        public IFormat Format => format ?? Parts.Store(this, ref format, MadeOnRead.Made(() => new Format(this)));

        public IChartTextFormat TextFormat =>
            textFormat ?? Parts.Store(this, ref textFormat, MadeOnRead.Made(() => new ChartTextFormat { Owner = this }));

        /// <summary>One entry per series of the chart's data, each the series' own legend entry, read
        /// when asked; a legend of no chart keeps a list of its own.</summary>
        public ILegendEntryCollection Entries
        {
            get
            {
                if (Chart?.ChartData is not ChartData data) return entries ??
                    Parts.Store(this, ref entries, MadeOnRead.Made(() => new LegendEntryCollection()));
                var items = new LegendEntryCollection();
                foreach (var series in data.SeriesList)
                    if (series is ChartSeries own) items.Add(own.RelatedLegendEntry);
                return items;
            }
        }

        public float Right => X + Width;

        public float Bottom => Y + Height;

        public IChartComponent AsIChartComponent => this;
    }

    /// <summary>The hand-written part of a legend entry: it lies where its chart lies, and its
    /// text format is its own. The rest is generated.</summary>
    public partial class LegendEntryProperties
    {
        [MadeOnRead] private ChartTextFormat textFormat;

        public LegendEntryProperties()
        {
        }

        /// <summary>An entry of the legend of `chart`.</summary>
        public LegendEntryProperties(IChart chart) => Holder = chart;

        /// <summary>What the entry stands for: its chart, or a series, point or trend line of it.</summary>
        internal object Holder { get; set; }

        public IChart Chart => Owners.ChartOf(Holder);

        public IBaseSlide Slide => (Chart as ISlideComponent)?.Slide;

        public IPresentation Presentation => (Chart as IPresentationComponent)?.Presentation;

        public IChartTextFormat TextFormat =>
            textFormat ?? Parts.Store(this, ref textFormat, MadeOnRead.Made(() => new ChartTextFormat { Owner = this }));
    }
}
