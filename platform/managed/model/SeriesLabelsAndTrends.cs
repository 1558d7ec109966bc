namespace Zelkor.Zeduva.Charts
{
    /// <summary>A series owns its labels, trendlines and error bars from the start: the labels are
    /// those of its points.</summary>
    public partial class ChartSeries
    {
        public ChartSeries()
        {
            Labels = new DataLabelCollection(this);
            TrendLines = new TrendlineCollection(this);
            ErrorBarsXFormat = new ErrorBarsFormat(this);
            ErrorBarsYFormat = new ErrorBarsFormat(this);
        }
    }

    /// <summary>A data point has its own label from the start.</summary>
    public partial class ChartDataPoint
    {
        public ChartDataPoint() => Label = new DataLabel(this);
    }

    /// <summary>A level of a data point has a label of its own from the start.</summary>
    public partial class ChartDataPointLevel
    {
        public ChartDataPointLevel() => Label = new DataLabel(null);
    }
}
