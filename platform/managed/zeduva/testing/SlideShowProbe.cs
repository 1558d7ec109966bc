using System;
using Zelkor.WrpGen.Interop;

namespace Zelkor.WrpGen.Testing
{
    /// <summary>A test entry that hands Python slide-show kinds, the way the slide-show settings
    /// hand out their show type.</summary>
    public static unsafe class SlideShowProbe
    {
        /// <summary>
        /// Fills the out record with a new show kind: 0 the base kind, 1 a kiosk show, 2 a show
        /// browsed by an individual, 3 a kind that has no wrapper of its own. Returns 0, or -1 with
        /// a Python error pending.
        /// </summary>
        public static int Kind(int which, PyObjectOutArg* outArg)
        {
            return Handed.Out(() =>
            {
                Zelkor.Zeduva.ZeduvAhowType made = which switch
                {
                    0 => new Zelkor.Zeduva.ZeduvAhowType(),
                    1 => new Zelkor.Zeduva.BrowsedAtKiosk(),
                    2 => new Zelkor.Zeduva.BrowsedByIndividual(),
                    3 => new Unregistered(),
                    _ => throw new ArgumentOutOfRangeException(nameof(which)),
                };
                return made;
            }, outArg);
        }

        private sealed class Unregistered : Zelkor.Zeduva.BrowsedAtKiosk
        {
        }
    }
}
