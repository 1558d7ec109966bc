using System.Drawing;
using System.Linq;

namespace Zelkor.Zeduva.Charts
{
    /// <summary>
    /// The label of one data point. It is shown until it is hidden; its actual layout is the layout
    /// it was given; the text it shows is that of its overriding text frame once one was added.
    /// </summary>
    public partial class DataLabel : IDataLabel, ILayoutable, IChartComponent, ISlideComponent, IPresentationComponent,
        IOverridableText, IFormattedTextContainer, IActualLayout
    {
        private IChartTextFormat textFormat;
        private IDataLabelFormat dataLabelFormat;

        public DataLabel(IChartDataPoint parent_immediate) => ParentPoint = parent_immediate;

        /// <summary>The data point the label was made for, or null.</summary>
        internal IChartDataPoint ParentPoint { get; }

        /// <summary>The labels of the series this label belongs to, or null.</summary>
        internal DataLabelCollection Owner { get; set; }

        public bool IsVisible { get; private set; } = true;

        public void Hide() => IsVisible = false;

        public string GetActualLabelText() => TextFrameForOverriding?.Text ?? "";

        public ITextFrame AddTextFrameForOverriding(string text)
        {
            TextFrameForOverriding = new TextFrame(this) { Text = text };
            return TextFrameForOverriding;
        }

        public ITextFrame TextFrameForOverriding { get; private set; }

        public IDataLabelFormat DataLabelFormat => dataLabelFormat ??= new DataLabelFormat();

        public IChartDataCell ValueFromCell { get; set; }

        public IChartTextFormat TextFormat => textFormat ??= new ChartTextFormat();

        public float X { get; set; }
        public float Y { get; set; }
        public float Width { get; set; }
        public float Height { get; set; }
        public float Right => X + Width;
        public float Bottom => Y + Height;

        public float ActualX => X;
        public float ActualY => Y;
        public float ActualWidth => Width;
        public float ActualHeight => Height;

        public IChart Chart => Owner?.Chart;
        public IBaseSlide Slide => (Chart as ISlideComponent)?.Slide;
        public IPresentation Presentation => (Chart as IPresentationComponent)?.Presentation;

        public ILayoutable AsILayoutable => this;
        public IOverridableText AsIOverridableText => this;
        public IActualLayout AsIActualLayout => this;
        public IChartComponent AsIChartComponent => this;
        public IFormattedTextContainer AsIFormattedTextContainer => this;
        public ISlideComponent AsISlideComponent => this;
        public IPresentationComponent AsIPresentationComponent => this;
    }

    /// <summary>
    /// The labels of one series, with the format they share by default and their leader lines.
    /// Hiding the collection hides every label in it; it is visible while one of them is.
    /// </summary>
    public partial class DataLabelCollection : System.Collections.Generic.List<IDataLabel>, IDataLabelCollection,
        IChartComponent, ISlideComponent, IPresentationComponent
    {
        private IDataLabelFormat defaultFormat;
        private IChartLinesFormat leaderLinesFormat;

        public DataLabelCollection() { }

        internal DataLabelCollection(IChartSeries parentSeries) => ParentSeries = parentSeries;

        /// <summary>Adds a label made for the point, owned by this collection.</summary>
        internal DataLabel AddLabel(IChartDataPoint point)
        {
            var label = new DataLabel(point) { Owner = this };
            Add(label);
            return label;
        }

        public void Hide()
        {
            foreach (var label in this) label.Hide();
        }

        public bool IsVisible => CountOfVisibleDataLabels > 0;

        public int CountOfVisibleDataLabels => this.Count(label => label.IsVisible);

        public IDataLabelFormat DefaultDataLabelFormat => defaultFormat ??= new DataLabelFormat();

        public IChartLinesFormat LeaderLinesFormat => leaderLinesFormat ??= new ChartLinesFormat();

        public Color LeaderLinesColor { get; set; }

        public IChartSeries ParentSeries { get; }

        public IChart Chart => ParentSeries?.Chart;
        public IBaseSlide Slide => (Chart as ISlideComponent)?.Slide;
        public IPresentation Presentation => (Chart as IPresentationComponent)?.Presentation;

        public IChartComponent AsIChartComponent => this;
        public System.Collections.IEnumerable AsIEnumerable => this;
        public ISlideComponent AsISlideComponent => this;
        public IPresentationComponent AsIPresentationComponent => this;
    }
}
