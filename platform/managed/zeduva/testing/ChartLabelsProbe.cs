using System;
using Zelkor.WrpGen.Interop;
using Zelkor.Zeduva.Charts;

namespace Zelkor.WrpGen.Testing
{
    /// <summary>Test entries that hand Python a series with data points, whose labels the series lists.</summary>
    public static unsafe class ChartLabelsProbe
    {
        /// <summary>
        /// Fills the out record with a new series of `count` data points. Returns 0, or -1 with a
        /// Python error pending.
        /// </summary>
        public static int Series(int count, PyObjectOutArg* outArg)
        {
            return Handed.Out(() =>
            {
                var series = new ChartSeries();
                var points = (ChartDataPointCollection)series.DataPoints;
                for (var i = 0; i < count; i++) points.Add(new ChartDataPoint());
                return series;
            }, outArg);
        }
    }
}
