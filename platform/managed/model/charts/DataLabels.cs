using System;
using System.Collections;
using System.Collections.Generic;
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
        [MadeOnRead] private IChartTextFormat textFormat;
        [MadeOnRead] private IDataLabelFormat dataLabelFormat;

        public DataLabel(IChartDataPoint parent_immediate) => ParentPoint = parent_immediate;

        /// <summary>The data point the label was made for, or null.</summary>
        internal IChartDataPoint ParentPoint { get; }

        /// <summary>The series whose labels list this one (its point's), or null.</summary>
        internal IChartSeries Series => (ParentPoint as ChartDataPoint)?.Owner?.Series;

        public bool IsVisible { get; private set; } = true;

        public void Hide() => IsVisible = false;

        /// <summary>What the label shows: its overriding text where it has one, else the parts that
        /// its own format or its series' default format shows, in order: the cell's value, the
        /// series' name, the category's, the value (a scatter or bubble point's Y value), the
        /// percentage of the series' total, the bubble size; the parts that show something joined by
        /// the separator of its own format, else of the default one (", " where neither names one);
        /// numbers as its own format says, else as the default one says, where the format links
        /// them to the source or names a number format: in that number format, or, linked to the
        /// source or where neither says, in the series' number format of its values (of its Y
        /// values, of its bubble sizes; a percentage as a whole percent); a number format that cannot
        /// be applied gives the number's general form.</summary>
        public string GetActualLabelText()
        {
            if (TextFrameForOverriding is { } frame) return frame.Text;
            var series = Series as ChartSeries;
            var formats = new[] { dataLabelFormat, series?.OwnLabels?.OwnDefault }.Where(f => f != null).ToList();
            if (formats.Count == 0 || ParentPoint is not ChartDataPoint point) return "";
            bool Shows(Func<IDataLabelFormat, bool> part) => formats.Any(part);
            string Number(double number, string source)
            {
                if (double.IsNaN(number)) return "";
                // The first format that links its numbers to the source or names a number format decides.
                var deciding = formats.FirstOrDefault(f => f.IsNumberFormatLinkedToSource || !string.IsNullOrEmpty(f.NumberFormat));
                return Formatted(number, deciding == null || deciding.IsNumberFormatLinkedToSource ? source : deciding.NumberFormat);
            }
            double main = point.Main?.ToDouble() ?? double.NaN;
            bool fromY = double.IsNaN(main) && point.Y != null;
            double value = fromY ? point.Y.ToDouble() : main;
            var parts = new List<string>();
            if (Shows(f => f.ShowLabelValueFromCell) && ValueFromCell?.Value is { } fromCell) parts.Add(StringChartValue.TextOf(fromCell));
            if (Shows(f => f.ShowSeriesName) && series != null) parts.Add(series.Name.ToString());
            if (Shows(f => f.ShowCategoryName) && series?.Data is { } data && point.Index < data.Categories.Count)
                parts.Add(StringChartValue.TextOf(((ChartCategoryCollection)data.Categories)[(int)point.Index].Value) ?? "");
            if (Shows(f => f.ShowValue)) parts.Add(Number(value, fromY ? series?.NumberFormatOfYValues : series?.NumberFormatOfValues));
            if (Shows(f => f.ShowPercentage) && series != null)
            {
                double total = series.Points.Cast<ChartDataPoint>().Sum(p => p.Main?.ToDouble() is double v && !double.IsNaN(v) ? v : 0);
                parts.Add(total == 0 || double.IsNaN(value) ? "" : Number(value / total, "0%"));
            }
            if (Shows(f => f.ShowBubbleSize)) parts.Add(Number(point.Bubble?.ToDouble() ?? double.NaN, series?.NumberFormatOfBubbleSizes));
            string separator = formats.Select(f => f.Separator).FirstOrDefault(text => !string.IsNullOrEmpty(text)) ?? ", ";
            return string.Join(separator, parts.Where(part => !string.IsNullOrEmpty(part)));
        }

        /// <summary>The number in the number format (its general form where there is none, or it
        /// cannot be applied).</summary>
        private static string Formatted(double number, string format)
        {
            var invariant = System.Globalization.CultureInfo.InvariantCulture;
            if (string.IsNullOrEmpty(format) || format == "General") return number.ToString(invariant);
            try
            {
                return number.ToString(format, invariant);
            }
            catch (FormatException)
            {
                return number.ToString(invariant);
            }
        }

        public ITextFrame AddTextFrameForOverriding(string text)
        {
            TextFrameForOverriding = new TextFrame(this) { Text = text };
            return TextFrameForOverriding;
        }

        public ITextFrame TextFrameForOverriding { get; private set => Parts.Store(this, ref field, value); }

        public IDataLabelFormat DataLabelFormat =>
            dataLabelFormat ?? Parts.Store(this, ref dataLabelFormat, MadeOnRead.Made(() => new DataLabelFormat { Owner = this }));

        public IChartDataCell ValueFromCell { get => Links.Read(this, field); set; }

        public IChartTextFormat TextFormat =>
            textFormat ?? Parts.Store(this, ref textFormat, MadeOnRead.Made(() => new ChartTextFormat { Owner = this }));

        public float X { get; set => field = ChartNumbers.Finite(value, "A data label's x"); }
        public float Y { get; set => field = ChartNumbers.Finite(value, "A data label's y"); }
        public float Width { get; set => field = ChartNumbers.Finite(value, "A data label's width"); }
        public float Height { get; set => field = ChartNumbers.Finite(value, "A data label's height"); }
        public float Right => X + Width;
        public float Bottom => Y + Height;

        public float ActualX => X;
        public float ActualY => Y;
        public float ActualWidth => Width;
        public float ActualHeight => Height;

        public IChart Chart => Series?.Chart ?? Owners.ChartOf(ParentPoint);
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
    /// The labels of one series, with the format they share by default and their leader lines. A
    /// series' collection holds the labels of the series' data points, in the points' order; one
    /// of no series holds none. Hiding the collection hides every label in
    /// it; it is visible while one of them is.
    /// </summary>
    public partial class DataLabelCollection : IList<IDataLabel>, IDataLabelCollection, IChartComponent, ISlideComponent,
        IPresentationComponent
    {
        [MadeOnRead] private IDataLabelFormat defaultFormat;
        [MadeOnRead] private IChartLinesFormat leaderLinesFormat;

        public DataLabelCollection() { }

        internal DataLabelCollection(IChartSeries parentSeries) => ParentSeries = parentSeries;

        /// <summary>The labels as they stand now.</summary>
        private IList<IDataLabel> Items =>
            ParentSeries is ChartSeries series && series.DataPoints is IEnumerable<IChartDataPoint> points
                ? points.OfType<ChartDataPoint>().Select(point => point.Label).OfType<DataLabel>()
                    .Cast<IDataLabel>().ToList()
                : new List<IDataLabel>();

        public void Hide()
        {
            foreach (var label in Items) label.Hide();
        }

        public bool IsVisible => CountOfVisibleDataLabels > 0;

        public int CountOfVisibleDataLabels => Items.Count(label => label.IsVisible);

        public int Count => Items.Count;

        public int IndexOf(IDataLabel value) => Items.IndexOf(value);

        public IDataLabel this[int index]
        {
            get => Items[index];
            set => throw new NotSupportedException("a series' labels are those of its points");
        }

        public IDataLabelFormat DefaultDataLabelFormat =>
            defaultFormat ?? Parts.Store(this, ref defaultFormat, MadeOnRead.Made(() => new DataLabelFormat { Owner = this }));

        /// <summary>The default format of the labels where it was made, else null (a read makes none).</summary>
        internal IDataLabelFormat OwnDefault => defaultFormat;

        public IChartLinesFormat LeaderLinesFormat =>
            leaderLinesFormat ?? Parts.Store(this, ref leaderLinesFormat, MadeOnRead.Made(() => new ChartLinesFormat { Owner = this }));

        public Color LeaderLinesColor { get; set; }

        public IChartSeries ParentSeries { get; }

        public IChart Chart => ParentSeries?.Chart;
        public IBaseSlide Slide => (Chart as ISlideComponent)?.Slide;
        public IPresentation Presentation => (Chart as IPresentationComponent)?.Presentation;

        public IChartComponent AsIChartComponent => this;
        public IEnumerable AsIEnumerable => this;
        public ISlideComponent AsISlideComponent => this;
        public IPresentationComponent AsIPresentationComponent => this;

        public IEnumerator<IDataLabel> GetEnumerator() => Items.GetEnumerator();
        IEnumerator IEnumerable.GetEnumerator() => GetEnumerator();
        public bool Contains(IDataLabel item) => Items.Contains(item);
        public void CopyTo(IDataLabel[] array, int arrayIndex) => Items.CopyTo(array, arrayIndex);
        bool ICollection<IDataLabel>.IsReadOnly => true;
        void ICollection<IDataLabel>.Add(IDataLabel item) => throw new NotSupportedException();
        void ICollection<IDataLabel>.Clear() => throw new NotSupportedException();
        bool ICollection<IDataLabel>.Remove(IDataLabel item) => throw new NotSupportedException();
        void IList<IDataLabel>.Insert(int index, IDataLabel item) => throw new NotSupportedException();
        void IList<IDataLabel>.RemoveAt(int index) => throw new NotSupportedException();
    }
}
