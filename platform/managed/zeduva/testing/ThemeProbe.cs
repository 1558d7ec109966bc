using Zelkor.WrpGen.Interop;
using Zelkor.Zeduva.Theme;

namespace Zelkor.WrpGen.Testing
{
    /// <summary>A test entry that hands Python what a theme holds: a new format scheme (0), or the
    /// effective data of a theme over a new format scheme (1).</summary>
    public static unsafe class ThemeProbe
    {
        /// <summary>Fills the out record with the object; 0, or -1 with a Python error pending.</summary>
        public static int Make(int which, PyObjectOutArg* outArg) =>
            Handed.Out(() => which == 0 ? new FormatScheme() : new ThemeEffectiveData(new FormatScheme()), outArg);
    }
}
