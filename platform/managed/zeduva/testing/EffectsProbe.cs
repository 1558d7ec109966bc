using System;
using Zelkor.WrpGen.Interop;

namespace Zelkor.WrpGen.Testing
{
    /// <summary>A test entry that hands Python a new effect or transform of the effects namespace,
    /// made by its model's constructor without arguments.</summary>
    public static unsafe class EffectsProbe
    {
        /// <summary>Fills the out record with a new object of the model type whose name (UTF-16, without
        /// the namespace) is given. Returns 0, or -1 with a Python error pending.</summary>
        public static int Make(char* name, int length, PyObjectOutArg* outArg)
        {
            return Handed.Out(() =>
            {
                string full = "Zelkor.Zeduva.Effects." + new string(name, 0, length);
                Type type = typeof(Zelkor.Zeduva.Effects.ImageTransformOperation).Assembly.GetType(full, throwOnError: true);
                return Activator.CreateInstance(type, nonPublic: true);
            }, outArg);
        }
    }
}
