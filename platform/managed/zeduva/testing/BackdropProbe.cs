using System;
using Zelkor.WrpGen.Interop;

namespace Zelkor.WrpGen.Testing
{
    /// <summary>A test entry that hands Python a backdrop scene, which no member of the API hands
    /// out, so that its wrapper can be reached through the type registry.</summary>
    public static unsafe class BackdropProbe
    {
        /// <summary>Fills the out record with a new backdrop. Returns 0, or -1 with a Python error
        /// pending.</summary>
        public static int Backdrop(PyObjectOutArg* outArg) => Handed.Out(() => new Zelkor.Zeduva.Backdrop3DScene(), outArg);
    }
}
