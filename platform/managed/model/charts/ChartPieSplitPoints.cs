using System;
using System.Collections;
using System.Collections.Generic;

namespace Zelkor.Zeduva.Charts
{
    /// <summary>
    /// The custom points of a series group's pie split: data points of the group's first series,
    /// added by their index in that series.
    /// </summary>
    public partial class PieSplitCustomPointCollection : List<IChartDataPoint>, IPieSplitCustomPointCollection, IHolderOf
    {
        [Link] private readonly ChartSeriesGroup group;

        object IHolderOf.Holder => group;

        public PieSplitCustomPointCollection() { }

        internal PieSplitCustomPointCollection(ChartSeriesGroup group) { this.group = group; }

        public bool IsSynchronized => false;

        public object SyncRoot => this;

        public IEnumerable AsIEnumerable => this;

        public void Add(int dataPointIndex)
        {
            if (group == null || group.Count == 0)
                throw new InvalidOperationException("The pie split has no series whose points it could take.");
            var points = (IList<IChartDataPoint>)group[0].DataPoints;
            if (dataPointIndex < 0 || dataPointIndex >= points.Count)
                throw new ArgumentOutOfRangeException(nameof(dataPointIndex), $"The series has no data point {dataPointIndex}.");
            Add(points[dataPointIndex]);
        }
    }
}
