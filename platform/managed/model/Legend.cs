namespace Zelkor.Zeduva.Charts
{
    /// <summary>
    /// The hand-written part of a chart's legend: the right and bottom edges follow its position
    /// and size. The rest is generated; its entries are a list that the owner of the chart's
    /// series fills, one entry per legend item.
    /// </summary>
    public partial class Legend
    {
        public float Right => X + Width;

        public float Bottom => Y + Height;

        public IChartComponent AsIChartComponent => this;
    }
}
