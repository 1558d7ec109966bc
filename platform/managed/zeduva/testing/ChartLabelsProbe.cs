using System;
using Zelkor.WrpGen.Interop;
using Zelkor.Zeduva.Charts;

namespace Zelkor.WrpGen.Testing
{
    /// <summary>Test entries that hand Python the labels of a series as a series holds them.</summary>
    public static unsafe class ChartLabelsProbe
    {
        /// <summary>
        /// Fills the out record with a new label collection of a series, holding one label for each of
        /// `count` new data points. Returns 0, or -1 with a Python error pending.
        /// </summary>
        public static int Labels(int count, PyObjectOutArg* outArg)
        {
            return Handed.Out(() =>
            {
                var labels = new DataLabelCollection(new ChartSeries());
                for (var i = 0; i < count; i++) labels.AddLabel(new ChartDataPoint());
                return labels;
            }, outArg);
        }
    }
}
