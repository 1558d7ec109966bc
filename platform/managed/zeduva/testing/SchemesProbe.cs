using System;
using System.Drawing;
using Zelkor.WrpGen.Interop;
using Zelkor.Zeduva.Theme;

namespace Zelkor.WrpGen.Testing
{
    /// <summary>Test entries that hand Python a theme's colour and font schemes, the extra colour
    /// schemes of a master theme and the resolved views of a scheme, as a theme would.</summary>
    public static unsafe class SchemesProbe
    {
        /// <summary>
        /// Fills the out record with: 0 a new colour scheme; 1 a new font scheme; 2 a list of four
        /// extra colour schemes ("Harbor", whose accent1 is #123456; "Dusk"; "Plain", of a type
        /// that is not registered; "Bare", with no colour scheme); 3 an empty list of them.
        /// Returns 0, or -1 with a Python error pending.
        /// </summary>
        public static int Make(int which, PyObjectOutArg* outArg)
        {
            return Handed.Out(() => Sample(which), outArg);
        }

        /// <summary>Fills the out record with the resolved view of the colour or font scheme that
        /// the handle holds, as it is now. Returns 0, or -1 with a Python error pending.</summary>
        public static int Effective(IntPtr scheme, PyObjectOutArg* outArg)
        {
            return Handed.Out(() => Handles.Target(scheme) switch
            {
                IColorScheme colors => new ColorSchemeEffectiveData(colors),
                IFontScheme fonts => new FontSchemeEffectiveData(fonts),
                var other => throw new ArgumentException($"{other} is no scheme", nameof(scheme)),
            }, outArg);
        }

        private static object Sample(int which)
        {
            switch (which)
            {
                case 0: return new ColorScheme();
                case 1: return new FontScheme();
                case 2:
                    var harbor = new ColorScheme();
                    harbor.Accent1.Color = Color.FromArgb(0x12, 0x34, 0x56);
                    return new ExtraColorSchemeCollection
                    {
                        new ExtraColorScheme("Harbor", harbor), new ExtraColorScheme("Dusk", new ColorScheme()),
                        new Plain(), new ExtraColorScheme("Bare", null),
                    };
                case 3: return new ExtraColorSchemeCollection();
                default: throw new ArgumentOutOfRangeException(nameof(which));
            }
        }

        /// <summary>An extra colour scheme of a managed type that no wrapper type names.</summary>
        private sealed class Plain : IExtraColorScheme
        {
            public string Name => "Plain";

            public IColorScheme ColorScheme { get; } = new ColorScheme();
        }
    }
}
