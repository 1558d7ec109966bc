using System;
using System.Runtime.CompilerServices;
using System.Runtime.InteropServices;
using Zelkor.WrpGen.Interop;

namespace Zelkor.WrpGen.Testing
{
    /// <summary>Test entries that hand Python an object of a chart model type that the test names, so
    /// that a test sees which wrapper type the type registry gives the object's managed type.</summary>
    public static unsafe class ChartsProbe
    {
        /// <summary>
        /// Fills the out record with an object of the chart model type named `name`, made
        /// without running a constructor. Returns 0, or -1 with a Python error pending.
        /// </summary>
        public static int Element(IntPtr name, PyObjectOutArg* outArg)
        {
            return Handed.Out(() =>
            {
                var assembly = typeof(Zelkor.Zeduva.Charts.IChartComponent).Assembly;
                var type = assembly.GetType("Zelkor.Zeduva.Charts." + Marshal.PtrToStringUTF8(name), true);
                return RuntimeHelpers.GetUninitializedObject(type);
            }, outArg);
        }
    }
}
