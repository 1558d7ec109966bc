using System.Drawing;
using System.Drawing.Drawing2D;
using System.Drawing.Imaging;
using System.Drawing.Printing;
using System.IO;

namespace Zelkor.Zeduva.Scratch
{
    /// <summary>The model of the scratch class Streams: reads a lent stream during the call, makes
    /// a managed stream, keeps a stream it is given past the call, fills a caller's buffer, and
    /// names the file enumerations it is given.</summary>
    public sealed partial class Streams : IApart
    {
        public byte[] ReadAll(Stream source)
        {
            using var copy = new MemoryStream();
            source.CopyTo(copy);
            return copy.ToArray();
        }

        public Stream Open(byte[] data) => new MemoryStream(data ?? new byte[0]);

        public void Keep(Stream source) => Kept = source;

        public Stream Kept { get; private set; }

        /// <summary>Fills the caller's buffer with the value; the count of bytes written.</summary>
        public int Fill(System.Span<byte> target, byte value)
        {
            target.Fill(value);
            return target.Length;
        }

        public string Seek(SeekOrigin origin, FileMode mode, FileAccess access) => $"{origin} {mode} {access}";
    }
}

namespace Zelkor.Zeduva.Scratch
{
    /// <summary>The model of the scratch class Sequences: reads lent arrays during the call and
    /// makes managed ones.</summary>
    public sealed partial class Sequences : IApart
    {
        public double Total(double[] values) => System.Linq.Enumerable.Sum(values);

        public string Join(char[] units) => new string(units);

        public string[] Split(string text) => text.Split(' ');

        public string[] Names { get; set; }
    }
}




namespace Zelkor.Zeduva.Scratch
{
    /// <summary>The model of the scratch class Sketch: its drawing values keep what was set, its
    /// bounds are made of its point and extent, Draw makes a picture and a path, and Describe
    /// names what it is given.</summary>
    public sealed partial class Sketch : IApart
    {
        public Color Color { get; set; }
        public PointF Point { get; set; }
        public SizeF Extent { get; set; }
        public Size Size { get; set; }
        public RectangleF Bounds => new RectangleF(Point, Extent);
        public Bitmap Picture { get; set; }
        public Image Image { get; set; }
        public GraphicsPath Path { get; set; }
        public System.Type Kind { get; set; }

        public void Draw(int width, int height)
        {
            Picture = new Bitmap(width, height);
            Path = new GraphicsPath();
            Path.AddLine(new PointF(0, 0), new PointF(width, height));
        }

        public string Describe(Image image, GraphicsPath path, ImageFormat format, Graphics graphics,
                               PrinterSettings settings, FontStyle style)
        {
            string imageText = image == null ? "null" : $"{image.GetType().Name}({image.Size.Width}x{image.Size.Height})";
            string pathText = path == null ? "null" : $"GraphicsPath({path.PointCount})";
            return $"{imageText} {pathText} {Name(format)} {Name(graphics)} {Name(settings)} {style}";
        }

        private static string Name(object value) => value?.GetType().Name ?? "null";
    }
}


namespace Zelkor.Zeduva.Scratch
{
    /// <summary>The model of the scratch class Leftover: an object whose making may raise a Python
    /// error and still return, so that the native side holds a new handle beside a pending error;
    /// Alive tells how many of the objects made are still held. It is disposable (and disposing
    /// does nothing), so that the interop disposable wrapper casts it too.</summary>
    public sealed partial class Leftover : ILeftover, System.IDisposable, IApart
    {
        private static readonly System.Collections.Generic.List<System.WeakReference> made = new();

        public Leftover(bool fail)
        {
            lock (made)
            {
                made.Add(new System.WeakReference(this));
                Serial = made.Count;
            }
            if (fail) Zelkor.WrpGen.Interop.Failure.Report(new System.InvalidOperationException($"object {Serial} made, but failed"));
        }

        public int Serial { get; }

        public void Dispose() { }

        public Leftover Make(bool fail) => new Leftover(fail);

        public ILeftover MakeAs(bool fail) => new Leftover(fail);

        /// <summary>The serial numbers of the objects that survive a full collection, in order, as "1 3".</summary>
        public static System.IntPtr Alive()
        {
            System.GC.Collect();
            System.GC.WaitForPendingFinalizers();
            System.GC.Collect();
            var alive = new System.Collections.Generic.List<string>();
            lock (made)
            {
                for (int i = 0; i < made.Count; ++i)
                    if (made[i].IsAlive) alive.Add((i + 1).ToString());
            }
            return Zelkor.WrpGen.Interop.Callbacks.NewStr(string.Join(" ", alive));
        }
    }
}

namespace Zelkor.Zeduva.Scratch
{
    /// <summary>The scratch behaviour property answers what every behaviour property tells: a
    /// value string and whether it is a custom one.</summary>
    public partial class ScratchProperty
    {
        public string Value => "scratch";
        public bool IsCustom => true;
    }
}

namespace Zelkor.Zeduva.Scratch
{
    /// <summary>An object of the model with no link to what holds it, which the test build's checks
    /// of where objects lie report wherever they meet it.</summary>
    public sealed partial class TellsNothing
    {
        public string Text = "TELLS NOTHING";
    }
}
