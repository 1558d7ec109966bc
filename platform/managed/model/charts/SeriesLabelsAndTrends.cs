namespace Zelkor.Zeduva.Charts
{
    /// <summary>A level of a data point has a label of its own from the start.</summary>
    public partial class ChartDataPointLevel
    {
        public ChartDataPointLevel() => Label = new DataLabel(null);
    }
}
