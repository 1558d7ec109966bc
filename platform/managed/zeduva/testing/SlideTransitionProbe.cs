using Zelkor.WrpGen.Interop;

namespace Zelkor.WrpGen.Testing
{
    /// <summary>A test entry that hands Python a slide's transition settings, the way a slide's
    /// `slide_show_transition` hands them over.</summary>
    public static unsafe class SlideTransitionProbe
    {
        /// <summary>Fills the out record with new transition settings. Returns 0, or -1 with a
        /// Python error pending.</summary>
        public static int Transition(PyObjectOutArg* outArg) =>
            Handed.Out(() => new Zelkor.Zeduva.ZeduvAhow.ZeduvAhowTransition(), outArg);
    }
}
