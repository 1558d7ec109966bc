using System;
using System.Runtime.CompilerServices;
using System.Runtime.InteropServices;
using Zelkor.WrpGen.Interop;

namespace Zelkor.WrpGen.Testing
{
    /// <summary>A test entry that hands Python an object of an animation model type that the test
    /// names, so that a test sees which wrapper type the type registry gives its managed type.</summary>
    public static unsafe class AnimationProbe
    {
        /// <summary>
        /// Fills the out record with an object of the type "Zelkor.Zeduva.Animation.`name`" of the
        /// model's assembly, made without running a constructor. Returns 0, or -1 with a Python
        /// error pending (no such type among others).
        /// </summary>
        public static int Element(IntPtr name, PyObjectOutArg* outArg)
        {
            return Handed.Out(() =>
            {
                var assembly = typeof(Zelkor.Zeduva.Animation.EffectType).Assembly;
                var type = assembly.GetType("Zelkor.Zeduva.Animation." + Marshal.PtrToStringUTF8(name), true);
                return RuntimeHelpers.GetUninitializedObject(type);
            }, outArg);
        }
    }
}
