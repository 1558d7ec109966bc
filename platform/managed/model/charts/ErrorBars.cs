namespace Zelkor.Zeduva.Charts
{
    /// <summary>The error bars of one direction of a series: its settings as set, and a format made
    /// on first read (and replaceable).</summary>
    public partial class ErrorBarsFormat : IErrorBarsFormat, IChartComponent, ISlideComponent, IPresentationComponent, IHolderOf
    {
        // (It lies where its series lies: one removed takes it out of the deck.)
        object IHolderOf.Holder => Series;

        [MadeOnRead] private IFormat format;

        public ErrorBarsFormat() { }

        internal ErrorBarsFormat(IChartSeries series) => Series = series;

        /// <summary>The series whose error bars these are, or null.</summary>
        internal IChartSeries Series { get; }

        public ErrorBarType Type { get; set; }
        public ErrorBarValueType ValueType { get; set; }
        public bool HasEndCap { get; set; }
        public float Value { get; set => field = ChartNumbers.Finite(value, "An error bar's value"); }

        public IFormat Format
        {
            get => format ?? Parts.Store(this, ref format, MadeOnRead.Made(() => new Format { Owner = this }));
            set => Parts.Store(this, ref format, value);
        }

        public bool IsVisible { get; set; }

        public IChart Chart => Series?.Chart;
        public IBaseSlide Slide => (Chart as ISlideComponent)?.Slide;
        public IPresentation Presentation => (Chart as IPresentationComponent)?.Presentation;

        public IChartComponent AsIChartComponent => this;
        public ISlideComponent AsISlideComponent => this;
        public IPresentationComponent AsIPresentationComponent => this;
    }

    /// <summary>The custom error values of one data point: a number for each side in X and in Y,
    /// each an empty literal until told, made on first read. They lie where their point lies.</summary>
    public partial class ErrorBarsCustomValues
    {
        [MadeOnRead] private DoubleChartValue xMinus, yMinus, xPlus, yPlus;

        public IDoubleChartValue XMinus =>
            xMinus ?? Parts.Store(this, ref xMinus, MadeOnRead.Made(() => BaseChartValue.Empty<DoubleChartValue>(this)));
        public IDoubleChartValue YMinus =>
            yMinus ?? Parts.Store(this, ref yMinus, MadeOnRead.Made(() => BaseChartValue.Empty<DoubleChartValue>(this)));
        public IDoubleChartValue XPlus =>
            xPlus ?? Parts.Store(this, ref xPlus, MadeOnRead.Made(() => BaseChartValue.Empty<DoubleChartValue>(this)));
        public IDoubleChartValue YPlus =>
            yPlus ?? Parts.Store(this, ref yPlus, MadeOnRead.Made(() => BaseChartValue.Empty<DoubleChartValue>(this)));
    }
}
