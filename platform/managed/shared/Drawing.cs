using System;
using System.Collections.Generic;
using System.Drawing;
using System.Runtime.InteropServices;

namespace Zelkor.WrpGen.Interop
{
    // The records of the drawing values as the sibling module's capsules pass them; the layouts
    // are those of contracts/zelkor_drawing_records.h.

    [StructLayout(LayoutKind.Sequential)]
    public struct ShlColorObject
    {
        public uint Argb;
        public int KnownColor;  // 0 for a colour that is not a named one
    }

    [StructLayout(LayoutKind.Sequential)]
    public struct ShlPointFObject
    {
        public float X;
        public float Y;
    }

    [StructLayout(LayoutKind.Sequential)]
    public struct ShlSizeObject
    {
        public int Width;
        public int Height;
    }

    [StructLayout(LayoutKind.Sequential)]
    public struct ShlSizeFObject
    {
        public float Width;
        public float Height;
    }

    [StructLayout(LayoutKind.Sequential)]
    public struct ShlRectangleFObject
    {
        public float X;
        public float Y;
        public float Width;
        public float Height;
    }

    /// <summary>The drawing values of the entries: records into model values and back.</summary>
    internal static unsafe class DrawingValues
    {
        internal static Color Read(ShlColorObject* record)
        {
            Check(record);
            return record->KnownColor != 0 ? Color.FromKnownColor((KnownColor)record->KnownColor)
                                           : Color.FromArgb((int)record->Argb);
        }

        internal static PointF Read(ShlPointFObject* record)
        {
            Check(record);
            return new PointF(record->X, record->Y);
        }

        internal static SizeF Read(ShlSizeFObject* record)
        {
            Check(record);
            return new SizeF(record->Width, record->Height);
        }

        internal static Size Read(ShlSizeObject* record)
        {
            Check(record);
            return new Size(record->Width, record->Height);
        }

        internal static void Out(Color value, ShlColorObject* outRecord) =>
            Write(new ShlColorObject { Argb = (uint)value.ToArgb(), KnownColor = value.IsKnownColor ? (int)value.ToKnownColor() : 0 },
                  outRecord);

        internal static void Out(PointF value, ShlPointFObject* outRecord) =>
            Write(new ShlPointFObject { X = value.X, Y = value.Y }, outRecord);

        internal static void Out(SizeF value, ShlSizeFObject* outRecord) =>
            Write(new ShlSizeFObject { Width = value.Width, Height = value.Height }, outRecord);

        internal static void Out(Size value, ShlSizeObject* outRecord) =>
            Write(new ShlSizeObject { Width = value.Width, Height = value.Height }, outRecord);

        internal static void Out(RectangleF value, ShlRectangleFObject* outRecord) =>
            Write(new ShlRectangleFObject { X = value.X, Y = value.Y, Width = value.Width, Height = value.Height }, outRecord);

        /// <summary>The handle of a type for zelkor.typeview (kept for the process), or 0 for null.</summary>
        internal static IntPtr TypeHandle(Type type) => type == null ? IntPtr.Zero : Handles.OfType(type);

        private static void Check(void* record)
        {
            if (record == null) throw new ArgumentNullException(nameof(record), "The drawing record is missing.");
        }

        /// <summary>Fills an out record; the entry hook is told the bytes it held on arrival.</summary>
        private static void Write<T>(T record, T* outRecord) where T : unmanaged
        {
            Check(outRecord);
            EntryHooks.Called?.Invoke("out " + Convert.ToHexString(new ReadOnlySpan<byte>(outRecord, sizeof(T))));
            *outRecord = record;
        }
    }
}

// The drawing library's handle types and FontStyle, in their own namespaces, in the small form
// the model needs: the framework carries Color, PointF, SizeF, Size and RectangleF, not these.
namespace System.Drawing
{
    public abstract class Image
    {
        protected Image(int width, int height) => Size = new Size(width, height);

        public Size Size { get; }
    }

    public sealed class Bitmap : Image
    {
        public Bitmap(int width, int height) : base(width, height) { }
    }

    public sealed class Graphics
    {
    }

    [Flags]
    public enum FontStyle
    {
        Regular = 0,
        Bold = 1,
        Italic = 2,
        Underline = 4,
        Strikeout = 8,
    }
}

namespace System.Drawing.Imaging
{
    public sealed class ImageFormat
    {
    }
}

namespace System.Drawing.Drawing2D
{
    public sealed class GraphicsPath
    {
        private readonly List<PointF> points = new List<PointF>();

        public int PointCount => points.Count;

        /// <summary>The lines added, in order, as their start and end points.</summary>
        public IEnumerable<(PointF, PointF)> Lines
        {
            get
            {
                for (int i = 0; i + 1 < points.Count; i += 2) yield return (points[i], points[i + 1]);
            }
        }

        public void AddLine(PointF start, PointF end)
        {
            points.Add(start);
            points.Add(end);
        }
    }
}

namespace System.Drawing.Printing
{
    public sealed class PrinterSettings
    {
    }
}
