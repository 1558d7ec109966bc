using System;
using Zelkor.WrpGen.Interop;

namespace Zelkor.WrpGen.Testing
{
    /// <summary>Test entries for font sets, bulk text formatting and shape elements: the objects
    /// that a theme's font scheme, a table and a geometry shape hand Python.</summary>
    public static unsafe class FontsAndFormatsProbe
    {
        /// <summary>Fills the out record with a new font set whose three faces are unset.
        /// Returns 0, or -1 with a Python error pending.</summary>
        public static int Fonts(PyObjectOutArg* outArg) => Handed.Out(() => new Zelkor.Zeduva.Fonts(), outArg);

        /// <summary>Fills the out record with a font face whose text is "font " and `number`.
        /// Returns 0, or -1 with a Python error pending.</summary>
        public static int FontData(int number, PyObjectOutArg* outArg) =>
            Handed.Out(() => new NamedFont($"font {number}"), outArg);

        /// <summary>Fills the out record with a table whose text takes formats in bulk; with
        /// `failing` 1 it refuses a portion format with an exception.
        /// Returns 0, or -1 with a Python error pending.</summary>
        public static int Formattable(int failing, PyObjectOutArg* outArg) =>
            Handed.Out(() => new FormattedTable(failing == 1), outArg);

        /// <summary>Fills the out record with a geometry shape of two paths: the first filled
        /// darker and not stroked, the second filled and stroked the shape's way.
        /// Returns 0, or -1 with a Python error pending.</summary>
        public static int ShapeOfTwoPaths(PyObjectOutArg* outArg)
        {
            return Handed.Out(() =>
            {
                var shape = new Zelkor.Zeduva.AutoShape();
                var darker = new Zelkor.Zeduva.GeometryPath { FillMode = Zelkor.Zeduva.PathFillModeType.DARKEN, Stroke = false };
                shape.SetGeometryPaths(new Zelkor.Zeduva.IGeometryPath[] { darker, new Zelkor.Zeduva.GeometryPath() });
                return shape;
            }, outArg);
        }

        /// <summary>Makes FormatFactory.Instance a new factory (`present` 1) or null (0).</summary>
        public static void SetFactoryInstance(int present) =>
            Zelkor.Zeduva.FormatFactory.Instance = present == 1 ? new Zelkor.Zeduva.FormatFactory() : null;

        private sealed class NamedFont : Zelkor.Zeduva.IFontData
        {
            private readonly string name;

            internal NamedFont(string name) => this.name = name;

            public string FontName => name;

            public string GetFontName(Zelkor.Zeduva.Theme.IThemeEffectiveData theme) => name;

            public override string ToString() => name;
        }

        private sealed class FormattedTable : Zelkor.Zeduva.IBulkTextFormattable, Zelkor.Zeduva.IApart
        {
            private readonly bool failing;

            internal FormattedTable(bool failing) => this.failing = failing;

            public void SetTextFormat(Zelkor.Zeduva.IPortionFormat source)
            {
                if (failing) throw new InvalidOperationException("portion formats are refused");
            }

            public void SetTextFormat(Zelkor.Zeduva.IParagraphFormat source)
            {
            }

            public void SetTextFormat(Zelkor.Zeduva.ITextFrameFormat source)
            {
            }
        }
    }
}
