using System;
using System.Runtime.InteropServices;
using Zelkor.WrpGen.Interop;
using Zelkor.Zeduva.ZeduvAhow;

namespace Zelkor.WrpGen.Testing
{
    /// <summary>Test entries that hand Python a slide's transition settings, the way a slide's
    /// `slide_show_transition` hands them over, and transition values of a given model type.</summary>
    public static unsafe class SlideTransitionProbe
    {
        /// <summary>Fills the out record with new transition settings. Returns 0, or -1 with a
        /// Python error pending.</summary>
        public static int Transition(PyObjectOutArg* outArg) =>
            Handed.Out(() => new ZeduvAhowTransition(), outArg);

        /// <summary>Fills the out record with a new transition value of the model type named (in
        /// Zelkor.Zeduva.ZeduvAhow), one of a type that no module registers for "Unlisted", or null
        /// for an empty name. Returns 0, or -1 with a Python error pending.</summary>
        public static int Value(IntPtr name, PyObjectOutArg* outArg) =>
            Handed.Out(() =>
            {
                var text = Marshal.PtrToStringUTF8(name);
                if (text == "") return null;
                if (text == "Unlisted") return new UnlistedTransitionValue();
                var type = typeof(ITransitionValueBase).Assembly.GetType("Zelkor.Zeduva.ZeduvAhow." + text, true);
                return Activator.CreateInstance(type);
            }, outArg);

        private sealed class UnlistedTransitionValue : ITransitionValueBase
        {
        }
    }
}
