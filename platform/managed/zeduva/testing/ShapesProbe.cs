using System;
using Zelkor.WrpGen.Interop;

namespace Zelkor.WrpGen.Testing
{
    /// <summary>Test entries that hand Python shapes and a slide's controls, the way a shape
    /// collection's and a slide's `controls` properties hand them over.</summary>
    public static unsafe class ShapesProbe
    {
        /// <summary>
        /// Fills the out record with a new shape: 0 an auto shape with the geometry paths "p0" and
        /// "p1" and a style, 1 a connector, 2 a graphical object, 3 a geometry
        /// shape. Returns 0, or -1 with a Python error pending.
        /// </summary>
        public static int Shape(int which, PyObjectOutArg* outArg)
        {
            return Handed.Out(() =>
            {
                switch (which)
                {
                    case 0:
                        var shape = new Zelkor.Zeduva.AutoShape { ShapeStyle = new PlainStyle() };
                        shape.SetGeometryPaths(new Zelkor.Zeduva.IGeometryPath[] { new NamedPath("p0"), new NamedPath("p1") });
                        return shape;
                    case 1: return new Zelkor.Zeduva.Connector();
                    case 2: return new Zelkor.Zeduva.GraphicalObject();
                    case 3: return new Zelkor.Zeduva.GeometryShape();
                    default: throw new ArgumentOutOfRangeException(nameof(which));
                }
            }, outArg);
        }

        /// <summary>
        /// Fills the out record with the controls of a slide: `count` controls named "c0", "c1", ...,
        /// whose data are the bytes (i, 255).
        /// Returns 0, or -1 with a Python error pending.
        /// </summary>
        public static int Controls(int count, PyObjectOutArg* outArg)
        {
            return Handed.Out(() =>
            {
                var controls = new Zelkor.Zeduva.ControlCollection();
                for (int i = 0; i < count; ++i)
                    controls.Add(new Zelkor.Zeduva.Control { Name = $"c{i}", ActiveXControlBinary = new byte[] { (byte)i, 0xFF } });
                return controls;
            }, outArg);
        }

        /// <summary>A geometry path known by its name.</summary>
        private sealed class NamedPath : Zelkor.Zeduva.GeometryPath
        {
            private readonly string name;

            internal NamedPath(string name) => this.name = name;

            public override string ToString() => name;
        }

        /// <summary>A style that no model type describes, which Python sees through its interface.</summary>
        private sealed class PlainStyle : Zelkor.Zeduva.IShapeStyle
        {
            public Zelkor.Zeduva.IColorFormat LineColor => null;
            public ushort LineStyleIndex { get; set; } = 7;
            public Zelkor.Zeduva.IColorFormat FillColor => null;
            public short FillStyleIndex { get; set; }
            public Zelkor.Zeduva.IColorFormat EffectColor => null;
            public uint EffectStyleIndex { get; set; }
            public Zelkor.Zeduva.IColorFormat FontColor => null;
            public Zelkor.Zeduva.FontCollectionIndex FontCollectionIndex { get; set; }
        }

    }
}
