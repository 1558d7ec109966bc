using Zelkor.WrpGen.Interop;
using Zelkor.Zeduva.Charts;

namespace Zelkor.WrpGen.Testing
{
    /// <summary>A test entry that hands Python chart values, a series collection and a series group,
    /// which no member reaches until a chart has data, so that their wrappers can be reached through
    /// the type registry.</summary>
    public static unsafe class ChartModelProbe
    {
        /// <summary>Fills the out record with a new object: 0 a base chart value, 1 a double chart
        /// value, 2 a series collection, 3 a series group. Returns 0, or -1 with a Python error
        /// pending.</summary>
        public static int Make(int which, PyObjectOutArg* outArg) => Handed.Out(() => which switch
        {
            0 => new BaseChartValue(),
            1 => new DoubleChartValue(),
            2 => new ChartSeriesCollection(),
            _ => (object)new ChartSeriesGroup(),
        }, outArg);
    }
}
