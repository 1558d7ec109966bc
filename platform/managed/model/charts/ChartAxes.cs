
namespace Zelkor.Zeduva.Charts
{
    /// <summary>
    /// The five axes of a chart, each made on first read at its side of the plot and belonging
    /// to the manager's chart. A copy for another chart has copies of the axes made so far.
    /// </summary>
    public partial class AxesManager : IAxesManager, IHolderOf
    {
        private readonly IChart chart;
        [MadeOnRead] private Axis horizontal, secondaryHorizontal, vertical, secondaryVertical, series;

        object IHolderOf.Holder => chart;

        public AxesManager() { }

        internal AxesManager(IChart chart)
        {
            this.chart = chart;
        }

        public IAxis HorizontalAxis =>
            horizontal ?? Parts.Store(this, ref horizontal, MadeOnRead.Made(() => new Axis(chart, AxisPositionType.BOTTOM)));
        public IAxis SecondaryHorizontalAxis =>
            secondaryHorizontal ?? Parts.Store(this, ref secondaryHorizontal, MadeOnRead.Made(() => new Axis(chart, AxisPositionType.TOP)));
        public IAxis VerticalAxis =>
            vertical ?? Parts.Store(this, ref vertical, MadeOnRead.Made(() => new Axis(chart, AxisPositionType.LEFT)));
        public IAxis SecondaryVerticalAxis =>
            secondaryVertical ?? Parts.Store(this, ref secondaryVertical, MadeOnRead.Made(() => new Axis(chart, AxisPositionType.RIGHT)));
        public IAxis SeriesAxis => series ?? Parts.Store(this, ref series, MadeOnRead.Made(() => new Axis(chart, AxisPositionType.BOTTOM)));
    }

    /// <summary>
    /// One axis of a chart: what was set is kept, each switch apart from the value it governs. The
    /// model lays nothing out, so the actual scale is the scale the axis holds, and an automatic
    /// choice of the category axis type gives text categories.
    /// </summary>
    public partial class Axis : IAxis
    {
        [MadeOnRead] private IChartLinesFormat minorGridLines, majorGridLines;
        [MadeOnRead] private AxisFormat format;
        [MadeOnRead] private IChartTextFormat textFormat;
        [MadeOnRead] private IChartTitle title;

        public Axis() { }

        internal Axis(IChart chart, AxisPositionType position)
        {
            Chart = chart;
            Position = position;
        }

        public IChart Chart { get; private set; }

        public void SetCategoryAxisTypeAutomatically() => CategoryAxisType = CategoryAxisType.TEXT;

        public bool AxisBetweenCategories { get; set; }
        public CategoryAxisType CategoryAxisType { get; set; }
        public float CrossAt { get; set => field = ChartNumbers.Finite(value, "An axis's crossing"); }
        public DisplayUnitType DisplayUnit { get; set; }

        public double ActualMaxValue => MaxValue;
        public double ActualMinValue => MinValue;
        public double ActualMajorUnit => MajorUnit;
        public double ActualMinorUnit => MinorUnit;
        public TimeUnitType ActualMajorUnitScale => MajorUnitScale;
        public TimeUnitType ActualMinorUnitScale => MinorUnitScale;

        public bool IsAutomaticMaxValue { get; set; } = true;
        public double MaxValue { get; set => field = ChartNumbers.Finite(value, "An axis's maximum"); }
        public double MinorUnit { get; set => field = ChartNumbers.Positive(value, "An axis's minor unit"); }
        public bool IsAutomaticMinorUnit { get; set; } = true;
        public double MajorUnit { get; set => field = ChartNumbers.Positive(value, "An axis's major unit"); }
        public bool IsAutomaticMajorUnit { get; set; } = true;
        public bool IsAutomaticMinValue { get; set; } = true;
        public double MinValue { get; set => field = ChartNumbers.Finite(value, "An axis's minimum"); }
        public bool IsLogarithmic { get; set; }
        public double LogBase { get; set => field = ChartNumbers.Base(value, "An axis's logarithm base"); } = 10;
        public bool IsPlotOrderReversed { get; set; }
        public bool IsVisible { get; set; } = true;
        public TickMarkType MajorTickMark { get; set; } = TickMarkType.OUTSIDE;
        public TickMarkType MinorTickMark { get; set; } = TickMarkType.NONE;
        public TickLabelPositionType TickLabelPosition { get; set; } = TickLabelPositionType.NEXT_TO;
        public TimeUnitType MajorUnitScale { get; set; }
        public TimeUnitType MinorUnitScale { get; set; }
        public TimeUnitType BaseUnitScale { get; set; }

        public IChartLinesFormat MinorGridLinesFormat =>
            minorGridLines ?? Parts.Store(this, ref minorGridLines, MadeOnRead.Made(() => new ChartLinesFormat { Owner = this }));
        public IChartLinesFormat MajorGridLinesFormat =>
            majorGridLines ?? Parts.Store(this, ref majorGridLines, MadeOnRead.Made(() => new ChartLinesFormat { Owner = this }));
        public bool ShowMinorGridLines => Shows(minorGridLines);
        public bool ShowMajorGridLines => Shows(majorGridLines);
        public IAxisFormat Format => format ?? Parts.Store(this, ref format, MadeOnRead.Made(() => new AxisFormat(this)));
        public IChartTextFormat TextFormat =>
            textFormat ?? Parts.Store(this, ref textFormat, MadeOnRead.Made(() => new ChartTextFormat { Owner = this }));
        public IChartTitle Title => title ?? Parts.Store(this, ref title, MadeOnRead.Made(() => new ChartTitle(Chart)));

        /// <summary>Grid lines show while their line is filled.</summary>
        private static bool Shows(IChartLinesFormat lines) =>
            lines != null && lines.Line.FillFormat.FillType is not (FillType.NOT_DEFINED or FillType.NO_FILL);

        public CrossesType CrossType { get; set; }
        public AxisPositionType Position { get; set; }
        public bool HasTitle { get; set; }
        public string NumberFormat { get; set; }
        public bool IsNumberFormatLinkedToSource { get; set; } = true;
        public float TickLabelRotationAngle { get; set => field = ChartNumbers.Finite(value, "An axis's tick label rotation"); }
        public uint TickLabelSpacing { get; set; } = 1;
        public bool IsAutomaticTickLabelSpacing { get; set; } = true;
        public uint TickMarksSpacing { get; set; } = 1;
        public bool IsAutomaticTickMarksSpacing { get; set; } = true;
        public ushort LabelOffset { get; set; } = 100;
        public AxisAggregationType AggregationType { get; set; }
        public double BinWidth { get; set => field = ChartNumbers.Positive(value, "An axis's bin width"); }
        public uint NumberOfBins { get; set; }
        public bool IsOverflowBin { get; set; }
        public bool IsAutomaticOverflowBin { get; set; } = true;
        public double OverflowBin { get; set => field = ChartNumbers.Finite(value, "An axis's overflow bin"); }
        public bool IsUnderflowBin { get; set; }
        public bool IsAutomaticUnderflowBin { get; set; } = true;
        public double UnderflowBin { get; set => field = ChartNumbers.Finite(value, "An axis's underflow bin"); }

        public IFormattedTextContainer AsIFormattedTextContainer => this;
        public IChartComponent AsIChartComponent => this;
        public ISlideComponent AsISlideComponent => this;
        public IBaseSlide Slide => (Chart as ISlideComponent)?.Slide;
        public IPresentationComponent AsIPresentationComponent => this;
        public IPresentation Presentation => (Chart as IPresentationComponent)?.Presentation;
    }
}

namespace Zelkor.Zeduva.Charts
{
    /// <summary>The fill, line and effect of one axis, each made on first read for the axis and
    /// copied with it.</summary>
    public partial class AxisFormat : IAxisFormat, IHolderOf
    {
        [Link] private readonly ISlideComponent owner;
        [MadeOnRead] private FillFormat fill;
        [MadeOnRead] private LineFormat line;
        [MadeOnRead] private EffectFormat effect;

        object IHolderOf.Holder => owner;

        public AxisFormat() { }

        internal AxisFormat(ISlideComponent owner)
        {
            this.owner = owner;
        }

        public IFillFormat Fill => fill ?? Parts.Store(this, ref fill, MadeOnRead.Made(() => new FillFormat(owner)));
        public ILineFormat Line => line ?? Parts.Store(this, ref line, MadeOnRead.Made(() => new LineFormat(owner)));
        public IEffectFormat Effect => effect ?? Parts.Store(this, ref effect, MadeOnRead.Made(() => new EffectFormat(owner)));
    }
}
