using System;
using System.Collections.Generic;
using System.Drawing;
using Zelkor.WrpGen.Generic;
using Zelkor.WrpGen.Interop;

namespace Zelkor.WrpGen.Testing
{
    /// <summary>Test entries that hand closed generic managed enumerables to the generic wrappers.</summary>
    public static unsafe class GenericProbe
    {
        /// <summary>
        /// Fills the out record with a sample enumerable: 0 strings (one null), 1 floats, 2 byte
        /// arrays (one null), 3 points, 4 shapes (one null), 5 digital signatures, 6 strings that
        /// fail at the second element. Returns 0, or -1 with a Python error pending.
        /// </summary>
        public static int Enumerable(int which, PyObjectOutArg* outArg)
        {
            return Handed.Out(() => Sample(which), outArg);
        }

        /// <summary>
        /// Fills the out record with a sample collection: 0 a string array, 1 a float array, 2 a
        /// point array, 3 an array of byte arrays, 4 an array of three shapes, 5 a list of three
        /// hyperlink containers. Returns 0, or -1 with a Python error pending.
        /// </summary>
        public static int Collection(int which, PyObjectOutArg* outArg)
        {
            return Handed.Out(() => CollectionSample(which), outArg);
        }

        private static object CollectionSample(int which)
        {
            switch (which)
            {
                case 0: return new[] { "b", "a", "c" };
                case 1: return new[] { 2.5f, 1f };
                case 2: return new[] { new PointF(1, 2), new PointF(3, 4) };
                case 3: return new[] { new byte[] { 1 }, null };
                case 4: return new Zelkor.Zeduva.IShape[] { new Named("s0"), new Named("s1"), new Named("s2") };
                case 5: return new List<Zelkor.Zeduva.IHyperlinkContainer> { new Named("h0"), new Named("h1"), new Named("h2") };
                default: throw new ArgumentOutOfRangeException(nameof(which));
            }
        }

        /// <summary>A named element of the sample collections; its name is its text.</summary>
        private sealed class Named : Zelkor.Zeduva.Slide, Zelkor.Zeduva.IShape, Zelkor.Zeduva.IHyperlinkContainer
        {
            private readonly string name;
            // The shape side of the element: its members answer through a plain shape.
            private readonly Zelkor.Zeduva.Shape shape = new Zelkor.Zeduva.Shape();

            internal Named(string name) => this.name = name;

            System.Drawing.Bitmap Zelkor.Zeduva.IShape.GetThumbnail() => shape.GetThumbnail();
            System.Drawing.Bitmap Zelkor.Zeduva.IShape.GetThumbnail(Zelkor.Zeduva.ShapeThumbnailBounds bounds, float scale_x, float scale_y) => shape.GetThumbnail(bounds, scale_x, scale_y);
            void Zelkor.Zeduva.IShape.WriteAsSvg(System.IO.Stream stream) => shape.WriteAsSvg(stream);
            void Zelkor.Zeduva.IShape.WriteAsSvg(System.IO.Stream stream, Zelkor.Zeduva.Export.ISVGOptions svg_options) => shape.WriteAsSvg(stream, svg_options);
            Zelkor.Zeduva.IPlaceholder Zelkor.Zeduva.IShape.AddPlaceholder(Zelkor.Zeduva.IPlaceholder placeholder_to_copy_from) => shape.AddPlaceholder(placeholder_to_copy_from);
            void Zelkor.Zeduva.IShape.RemovePlaceholder() => shape.RemovePlaceholder();
            Zelkor.Zeduva.IShape Zelkor.Zeduva.IShape.GetBasePlaceholder() => shape.GetBasePlaceholder();
            bool Zelkor.Zeduva.IShape.IsTextHolder => shape.IsTextHolder;
            Zelkor.Zeduva.IPlaceholder Zelkor.Zeduva.IShape.Placeholder => shape.Placeholder;
            Zelkor.Zeduva.ICustomData Zelkor.Zeduva.IShape.CustomData => shape.CustomData;
            Zelkor.Zeduva.IShapeFrame Zelkor.Zeduva.IShape.RawFrame { get => shape.RawFrame; set => shape.RawFrame = value; }
            Zelkor.Zeduva.IShapeFrame Zelkor.Zeduva.IShape.Frame { get => shape.Frame; set => shape.Frame = value; }
            Zelkor.Zeduva.ILineFormat Zelkor.Zeduva.IShape.LineFormat => shape.LineFormat;
            Zelkor.Zeduva.IThreeDFormat Zelkor.Zeduva.IShape.ThreeDFormat => shape.ThreeDFormat;
            Zelkor.Zeduva.IEffectFormat Zelkor.Zeduva.IShape.EffectFormat => shape.EffectFormat;
            Zelkor.Zeduva.IFillFormat Zelkor.Zeduva.IShape.FillFormat => shape.FillFormat;
            bool Zelkor.Zeduva.IShape.Hidden { get => shape.Hidden; set => shape.Hidden = value; }
            int Zelkor.Zeduva.IShape.ZOrderPosition => shape.ZOrderPosition;
            int Zelkor.Zeduva.IShape.ConnectionSiteCount => shape.ConnectionSiteCount;
            float Zelkor.Zeduva.IShape.Rotation { get => shape.Rotation; set => shape.Rotation = value; }
            float Zelkor.Zeduva.IShape.X { get => shape.X; set => shape.X = value; }
            float Zelkor.Zeduva.IShape.Y { get => shape.Y; set => shape.Y = value; }
            float Zelkor.Zeduva.IShape.Width { get => shape.Width; set => shape.Width = value; }
            float Zelkor.Zeduva.IShape.Height { get => shape.Height; set => shape.Height = value; }
            string Zelkor.Zeduva.IShape.AlternativeText { get => shape.AlternativeText; set => shape.AlternativeText = value; }
            string Zelkor.Zeduva.IShape.AlternativeTextTitle { get => shape.AlternativeTextTitle; set => shape.AlternativeTextTitle = value; }
            string Zelkor.Zeduva.IShape.Name { get => shape.Name; set => shape.Name = value; }
            Zelkor.Zeduva.IBaseShapeLock Zelkor.Zeduva.IShape.ShapeLock => shape.ShapeLock;
            uint Zelkor.Zeduva.IShape.UniqueId => shape.UniqueId;
            uint Zelkor.Zeduva.IShape.OfficeInteropShapeId => shape.OfficeInteropShapeId;
            bool Zelkor.Zeduva.IShape.IsGrouped => shape.IsGrouped;
            Zelkor.Zeduva.BlackWhiteMode Zelkor.Zeduva.IShape.BlackWhiteMode { get => shape.BlackWhiteMode; set => shape.BlackWhiteMode = value; }
            Zelkor.Zeduva.IGroupShape Zelkor.Zeduva.IShape.ParentGroup => shape.ParentGroup;
            Zelkor.Zeduva.IHyperlinkContainer Zelkor.Zeduva.IShape.AsIHyperlinkContainer => this;
            Zelkor.Zeduva.ISlideComponent Zelkor.Zeduva.IShape.AsISlideComponent => this;
            Zelkor.Zeduva.IHyperlink Zelkor.Zeduva.IHyperlinkContainer.HyperlinkClick { get => shape.HyperlinkClick; set => shape.HyperlinkClick = value; }
            Zelkor.Zeduva.IHyperlink Zelkor.Zeduva.IHyperlinkContainer.HyperlinkMouseOver { get => shape.HyperlinkMouseOver; set => shape.HyperlinkMouseOver = value; }
            Zelkor.Zeduva.IHyperlinkManager Zelkor.Zeduva.IHyperlinkContainer.HyperlinkManager => shape.HyperlinkManager;

            public override string ToString() => name;
        }

        /// <summary>
        /// What the managed side reads from an argument record of the generic converters, as a
        /// Python str: "Type[n]: item|item" for 0 a String[], 1 an IShape[], 2 an Int32[], 3 a
        /// Char[], 4 an IEnumerable of ISlide. 0 with a Python error pending.
        /// </summary>
        public static IntPtr Read(int which, VariantArg* arg)
        {
            try
            {
                IEnumerable<object> items;
                switch (which)
                {
                    case 0:
                        items = GenericFeeds.Array<string, PyStringArg>(arg, Generic.Feed_CBE911FC.List, Generic.Feed_CBE911FC.Sequence,
                                                                         p => Marshalling.ReadString((PyStringArg*)p));
                        break;
                    case 1:
                        items = GenericFeeds.Array<Zelkor.Zeduva.IShape, VariantArg>(arg, Generic.Feed_E4915DEF.List,
                            Generic.Feed_E4915DEF.Sequence, p => (Zelkor.Zeduva.IShape)Handles.Target((VariantArg*)p));
                        break;
                    case 2:
                        items = System.Linq.Enumerable.Cast<object>(GenericFeeds.Array<int, int>(arg, Generic.Feed_A4A29720.List,
                            Generic.Feed_A4A29720.Sequence, p => *(int*)p));
                        break;
                    case 3:
                        items = System.Linq.Enumerable.Cast<object>(GenericFeeds.Array<char, ushort>(arg, Generic.Feed_A6D8D2A5.List,
                            Generic.Feed_A6D8D2A5.Sequence, p => (char)*(ushort*)p));
                        break;
                    case 4:
                        items = GenericFeeds.Enumerable<Zelkor.Zeduva.ISlide, VariantArg>(arg, Generic.Feed_5CF41E59.Iterator,
                            p => (Zelkor.Zeduva.ISlide)Handles.Target((VariantArg*)p));
                        break;
                    default:
                        throw new ArgumentOutOfRangeException(nameof(which));
                }
                if (items == null) return Callbacks.NewStr("None");
                var text = new List<string>();
                foreach (object item in items) text.Add(item?.ToString() ?? "None");
                return Callbacks.NewStr($"{text.Count}: {string.Join("|", text)}");
            }
            catch (Zelkor.WrpGen.Interop.PythonErrorPending) { return IntPtr.Zero; }
            catch (Exception e)
            {
                Failure.Report(e);
                return IntPtr.Zero;
            }
        }

        /// <summary>Fills the out record with a new slide named "slide" and the number.</summary>
        public static int Slide(int number, PyObjectOutArg* outArg)
        {
            return Handed.Out(() => new Named("slide" + number), outArg);
        }

        private static object Sample(int which)
        {
            switch (which)
            {
                case 0: return new List<string> { "a", null, "\u20ac" };
                case 1: return new List<float> { 1.5f, -2f };
                case 2: return new List<byte[]> { new byte[] { 1, 2 }, null };
                case 3: return new List<PointF> { new PointF(1.5f, 2f) };
                case 4: return new List<Zelkor.Zeduva.Shape> { new Zelkor.Zeduva.Shape(), null };
                case 5: return new List<Zelkor.Zeduva.IDigitalSignature> { new Zelkor.Zeduva.DigitalSignature(new byte[] { 7 }) };
                case 6: return Failing();
                default: throw new ArgumentOutOfRangeException(nameof(which));
            }
        }

        private static IEnumerable<string> Failing()
        {
            yield return "first";
            throw new InvalidOperationException("broken at the second element");
        }
    }
}
