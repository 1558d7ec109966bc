namespace Zelkor.Zeduva.Charts
{
    /// <summary>The plot area of a chart. The chart places it by itself until its position or size
    /// is set; the layout in effect is the one it was given, its right and bottom edges follow from
    /// it. It lies where its chart lies; its format is its own, made on first read.</summary>
    public partial class ChartPlotArea : IChartPlotArea, ILayoutable, IChartComponent, ISlideComponent,
                                         IPresentationComponent, IActualLayout
    {
        [MadeOnRead] private Format format;
        private float x, y, width, height;
        private bool placed;

        public ChartPlotArea()
        {
        }

        /// <summary>The plot area of `chart`.</summary>
        public ChartPlotArea(IChart chart) => Chart = chart;

        public IChart Chart { get; }

        public IFormat Format => format ?? Parts.Store(this, ref format, MadeOnRead.Made(() => new Format(this)));

        public float X { get => x; set => Place(ref x, ChartNumbers.Finite(value, "A plot area's x")); }

        public float Y { get => y; set => Place(ref y, ChartNumbers.Finite(value, "A plot area's y")); }

        public float Width { get => width; set => Place(ref width, ChartNumbers.Finite(value, "A plot area's width")); }

        public float Height { get => height; set => Place(ref height, ChartNumbers.Finite(value, "A plot area's height")); }

        public float Right => x + width;

        public float Bottom => y + height;

        /// <summary>True until a position or size is set.</summary>
        public bool IsLocationAutocalculated => !placed;

        public LayoutTargetType LayoutTargetType { get; set; }

        public float ActualX => x;

        public float ActualY => y;

        public float ActualWidth => width;

        public float ActualHeight => height;

        public ILayoutable AsILayoutable => this;

        public IActualLayout AsIActualLayout => this;

        public IChartComponent AsIChartComponent => this;

        public ISlideComponent AsISlideComponent => this;

        public IPresentationComponent AsIPresentationComponent => this;

        public IBaseSlide Slide => (Chart as ISlideComponent)?.Slide;

        public IPresentation Presentation => (Chart as IPresentationComponent)?.Presentation;

        private void Place(ref float field, float value)
        {
            field = value;
            placed = true;
        }
    }

    /// <summary>A wall or the floor of a chart: its thickness, how a picture fill lies on it and
    /// its format, made on first read, which lies where the chart lies.</summary>
    public partial class ChartWall : IChartWall, IHolderOf
    {
        private readonly IChart chart;
        [MadeOnRead] private Format format;

        object IHolderOf.Holder => chart;

        public ChartWall()
        {
        }

        /// <summary>A wall of `chart`.</summary>
        public ChartWall(IChart chart) => this.chart = chart;

        public int Thickness { get; set; }

        public IFormat Format => format ?? Parts.Store(this, ref format, MadeOnRead.Made(() => new Format(chart)));

        public PictureType PictureType { get; set; }
    }

    /// <summary>The format of a chart's lines (grid lines, high-low lines, leader lines): a line
    /// and an effect format of its own, each made on first read.</summary>
    public partial class ChartLinesFormat : IChartLinesFormat, IPart
    {
        [MadeOnRead] private LineFormat line;
        [MadeOnRead] private EffectFormat effect;

        /// <summary>The element whose lines are drawn so.</summary>
        internal object Owner { get; set; }

        object IPart.Owner { get => Owner; set => Owner = value; }

        public ILineFormat Line => line ?? Parts.Store(this, ref line, MadeOnRead.Made(() => new LineFormat(null) { Owner = this }));

        public IEffectFormat Effect =>
            effect ?? Parts.Store(this, ref effect, MadeOnRead.Made(() => new EffectFormat(null) { Owner = this }));
    }
}
