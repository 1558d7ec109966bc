using System;

namespace Zelkor.Zeduva.Charts
{
    /// <summary>
    /// A trendline of a series: its kind and settings as set, a format made on first read (and
    /// replaceable), and the overriding text frame once one was added.
    /// </summary>
    public partial class Trendline : ITrendline, IOverridableText, IFormattedTextContainer, IChartComponent, ISlideComponent,
        IPresentationComponent, IHeldItem
    {
        /// <summary>Whether its collection let it go: it names its series for good, so that what it
        /// holds would climb to the chart, in the deck, once it was removed.</summary>
        [NonSerialized] private bool takenOut;

        bool IHeldItem.TakenOut { get => takenOut; set => takenOut = value; }

        object IHeldItem.Collection => Owner;

        [MadeOnRead] private IFormat format;
        [MadeOnRead] private IChartTextFormat textFormat;
        [MadeOnRead] private ILegendEntryProperties legendEntry;

        /// <summary>The trendlines of the series this one belongs to, or null.</summary>
        [field: Link]
        internal TrendlineCollection Owner { get; set; }

        public string TrendlineName { get; set; }
        public TrendlineType TrendlineType { get; set; }

        public IFormat Format
        {
            get => format ?? Parts.Store(this, ref format, MadeOnRead.Made(() => new Format { Owner = this }));
            set => Parts.Store(this, ref format, value);
        }

        public double Backward { get; set => field = ChartNumbers.Finite(value, "A trend line's backward"); }
        public double Forward { get; set => field = ChartNumbers.Finite(value, "A trend line's forward"); }
        public double Intercept { get; set => field = ChartNumbers.Finite(value, "A trend line's intercept"); }
        public bool DisplayEquation { get; set; }
        public byte Order { get; set; }
        public byte Period { get; set; }
        public bool DisplayRSquaredValue { get; set; }

        public ILegendEntryProperties RelatedLegendEntry =>
            legendEntry ?? Parts.Store(this, ref legendEntry, MadeOnRead.Made(() => new LegendEntryProperties { Holder = this }));

        public ITextFrame AddTextFrameForOverriding(string text)
        {
            TextFrameForOverriding = new TextFrame(this) { Text = text };
            return TextFrameForOverriding;
        }

        public ITextFrame TextFrameForOverriding { get; private set => Parts.Store(this, ref field, value); }

        public IChartTextFormat TextFormat =>
            textFormat ?? Parts.Store(this, ref textFormat, MadeOnRead.Made(() => new ChartTextFormat { Owner = this }));

        public IChart Chart => Owner?.ParentSeries?.Chart;
        public IBaseSlide Slide => (Chart as ISlideComponent)?.Slide;
        public IPresentation Presentation => (Chart as IPresentationComponent)?.Presentation;

        public IOverridableText AsIOverridableText => this;
        public IFormattedTextContainer AsIFormattedTextContainer => this;
        public IChartComponent AsIChartComponent => this;
        public ISlideComponent AsISlideComponent => this;
        public IPresentationComponent AsIPresentationComponent => this;
    }

    /// <summary>The trendlines of one series: a trendline added by kind goes last; one removed leaves.</summary>
    public partial class TrendlineCollection : System.Collections.Generic.List<ITrendline>, ITrendlineCollection, IHolderOf
    {
        object IHolderOf.Holder => ParentSeries;

        public TrendlineCollection() { }

        internal TrendlineCollection(IChartSeries parentSeries) => ParentSeries = parentSeries;

        /// <summary>The series whose trendlines these are, or null.</summary>
        internal IChartSeries ParentSeries { get; }

        public ITrendline Add(TrendlineType trendline_type)
        {
            var trendline = new Trendline { TrendlineType = trendline_type, Owner = this };
            Add(trendline);
            return trendline;
        }

        /// <summary>A trendline removed lets go of the clips that nothing left in the deck uses (its
        /// fill's picture).</summary>
        public new bool Remove(ITrendline value)
        {
            if (!base.Remove(value)) return false;
            if (value is IHeldItem held && !Contains(value)) held.TakenOut = true;
            Reach.Touched(this);
            return true;
        }

        void ITrendlineCollection.Remove(ITrendline value) => Remove(value);

        public System.Collections.IEnumerable AsIEnumerable => this;
    }
}
