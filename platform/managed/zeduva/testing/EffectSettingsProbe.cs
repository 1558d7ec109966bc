using System;
using System.Globalization;
using Zelkor.WrpGen.Interop;

namespace Zelkor.WrpGen.Testing
{
    /// <summary>A test entry that hands Python a new transform or effect of the effects namespace
    /// with some of its settings given, as whatever makes one with its arguments would.</summary>
    public static unsafe class EffectSettingsProbe
    {
        /// <summary>Fills the out record with a new object of the model type that the first word of
        /// the text names (UTF-16, without the namespace), each further word "Property=value" set on
        /// it, the value converted to the property's type. Returns 0, or -1 with a Python error
        /// pending.</summary>
        public static int Make(char* text, int length, PyObjectOutArg* outArg)
        {
            return Handed.Out(() =>
            {
                string[] words = new string(text, 0, length).Split(' ', StringSplitOptions.RemoveEmptyEntries);
                string full = "Zelkor.Zeduva.Effects." + words[0];
                Type type = typeof(Zelkor.Zeduva.Effects.ImageTransformOperation).Assembly.GetType(full, throwOnError: true);
                object made = Activator.CreateInstance(type, nonPublic: true);
                for (int i = 1; i < words.Length; i++)
                {
                    string[] pair = words[i].Split('=', 2);
                    var property = type.GetProperty(pair[0]) ?? throw new ArgumentException(words[i]);
                    property.SetValue(made, Convert.ChangeType(pair[1], property.PropertyType, CultureInfo.InvariantCulture));
                }
                return made;
            }, outArg);
        }
    }
}
