using System;
using Zelkor.WrpGen.Interop;

namespace Zelkor.WrpGen.Testing
{
    /// <summary>Test entries that hand Python character and bullet formats, as a portion's and a
    /// paragraph's properties would, and fonts to set on them. The probe keeps the last format of
    /// each kind it made, so that a test can read their effective views and colour them.</summary>
    public static unsafe class TextFormatsProbe
    {
        private static Zelkor.Zeduva.BasePortionFormat lastPortion;
        private static Zelkor.Zeduva.BulletFormat lastBullet;

        /// <summary>
        /// Fills the out record with a new character format: 0 of the registered class, 1 of a type
        /// without a wrapper of its own. Returns 0, or -1 with a Python error pending.
        /// </summary>
        public static int Portion(int which, PyObjectOutArg* outArg)
        {
            return Handed.Out(() => lastPortion = which switch
            {
                0 => new Zelkor.Zeduva.BasePortionFormat(),
                1 => new UnregisteredPortion(),
                _ => throw new ArgumentOutOfRangeException(nameof(which)),
            }, outArg);
        }

        /// <summary>Fills the out record with the effective view of the last character format.</summary>
        public static int PortionEffective(PyObjectOutArg* outArg) => Handed.Out(() => lastPortion.GetEffective(), outArg);

        /// <summary>Fills the out record with a new bullet format: 0 of the registered class, 1 of a type
        /// without a wrapper of its own.</summary>
        public static int Bullet(int which, PyObjectOutArg* outArg)
        {
            return Handed.Out(() => lastBullet = which switch
            {
                0 => new Zelkor.Zeduva.BulletFormat(),
                1 => new UnregisteredBullet(),
                _ => throw new ArgumentOutOfRangeException(nameof(which)),
            }, outArg);
        }

        /// <summary>Fills the out record with a new font named `name`.</summary>
        public static int Font(IntPtr name, PyObjectOutArg* outArg)
        {
            return Handed.Out(() => new NamedFont(System.Runtime.InteropServices.Marshal.PtrToStringUTF8(name)), outArg);
        }

        /// <summary>Gives the highlight of the last character format and the colour of the last
        /// bullet format the colour `argb`.</summary>
        public static void Colour(int argb)
        {
            var colour = System.Drawing.Color.FromArgb(argb);
            if (lastPortion != null) lastPortion.HighlightColor.Color = colour;
            if (lastBullet != null) lastBullet.Color.Color = colour;
        }

        private sealed class UnregisteredPortion : Zelkor.Zeduva.BasePortionFormat
        {
        }

        private sealed class UnregisteredBullet : Zelkor.Zeduva.BulletFormat
        {
        }

        private sealed class NamedFont : Zelkor.Zeduva.IFontData
        {
            public NamedFont(string name) => Name = name;

            public string Name { get; }

            public string FontName => Name;

            public string GetFontName(Zelkor.Zeduva.Theme.IThemeEffectiveData theme) => Name;

            public override string ToString() => Name;
        }
    }
}
