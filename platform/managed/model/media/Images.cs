using System;
using System.Buffers.Binary;
using System.Collections;
using System.Collections.Generic;
using System.Collections.ObjectModel;
using System.Drawing;
using System.IO;
using System.Runtime.CompilerServices;
using System.Text;
using Zelkor.WrpGen.Interop;

namespace Zelkor.Zeduva
{
    /// <summary>What the model knows of encoded image data without decoding it: the content type its
    /// signature tells and the width and height its header gives (0 where it gives none); and the
    /// drawing images it handed out, with the data each stands for.</summary>
    internal static class ImageData
    {
        /// <summary>The data of the drawing images the model made, so that such an image given back
        /// stands for the data it was made of.</summary>
        private static readonly ConditionalWeakTable<Image, byte[]> drawn = new ConditionalWeakTable<Image, byte[]>();

        /// <summary>The drawing image of the data: a blank bitmap of the size its header tells (empty
        /// where it tells none); a size past what a bitmap holds is refused (see <see cref="Export.DrawingSize"/>).</summary>
        internal static Image Draw(byte[] data)
        {
            var (width, height) = SizeOf(data);
            Size size = Export.DrawingSize.Held(width, height);
            var image = new Bitmap(size.Width, size.Height);
            drawn.Add(image, data);
            return image;
        }

        /// <summary>The data a drawing image stands for: what it was made of when the model drew it,
        /// else a blank bitmap file of its size (the model renders nothing).</summary>
        internal static byte[] Encode(Image image)
        {
            if (image == null) throw new ArgumentNullException(nameof(image));
            return drawn.TryGetValue(image, out var data) ? data : BlankBitmap(image.Size.Width, image.Size.Height);
        }

        internal static byte[] Read(Stream stream) =>
            StreamData.Rest(stream ?? throw new ArgumentNullException(nameof(stream)));

        internal static string ContentTypeOf(byte[] data)
        {
            bool Starts(params byte[] magic) => Signature.Has(data, magic);
            if (Starts(0x89, (byte)'P', (byte)'N', (byte)'G', 0x0D, 0x0A, 0x1A, 0x0A)) return "image/png";
            if (Starts(0xFF, 0xD8, 0xFF)) return "image/jpeg";
            if (Starts((byte)'G', (byte)'I', (byte)'F', (byte)'8')) return "image/gif";
            if (Starts((byte)'B', (byte)'M')) return "image/bmp";
            if (Starts((byte)'I', (byte)'I', 0x2A, 0) || Starts((byte)'M', (byte)'M', 0, 0x2A)) return "image/tiff";
            if (Starts(0xD7, 0xCD, 0xC6, 0x9A)) return "image/x-wmf";
            if (Signature.Has(data, " EMF", 40)) return "image/x-emf";
            if (Starts(0, 0, 1, 0)) return "image/x-icon";
            if (IsSvg(data)) return "image/svg+xml";
            return "application/octet-stream";
        }

        /// <summary>The width and height in the header of a PNG, GIF, BMP or JPEG file; (0, 0) for
        /// other data and for a header cut short.</summary>
        internal static (int Width, int Height) SizeOf(byte[] data)
        {
            ReadOnlySpan<byte> bytes = data;
            switch (ContentTypeOf(data))
            {
                case "image/png" when bytes.Length >= 24:
                    return (BinaryPrimitives.ReadInt32BigEndian(bytes.Slice(16)), BinaryPrimitives.ReadInt32BigEndian(bytes.Slice(20)));
                case "image/gif" when bytes.Length >= 10:
                    return (BinaryPrimitives.ReadUInt16LittleEndian(bytes.Slice(6)), BinaryPrimitives.ReadUInt16LittleEndian(bytes.Slice(8)));
                case "image/bmp" when bytes.Length >= 26:
                    // A negative height is a bitmap stored top row first.
                    return (BinaryPrimitives.ReadInt32LittleEndian(bytes.Slice(18)),
                            Math.Abs(BinaryPrimitives.ReadInt32LittleEndian(bytes.Slice(22))));
                case "image/jpeg":
                    return JpegSize(bytes);
                default:
                    return (0, 0);
            }
        }

        /// <summary>The size in the first start-of-frame segment, walking the segments from the start.</summary>
        private static (int, int) JpegSize(ReadOnlySpan<byte> bytes)
        {
            int at = 2;
            while (at + 4 <= bytes.Length && bytes[at] == 0xFF)
            {
                byte marker = bytes[at + 1];
                int length = BinaryPrimitives.ReadUInt16BigEndian(bytes.Slice(at + 2));
                bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
                if (frame)
                    return at + 9 <= bytes.Length
                        ? (BinaryPrimitives.ReadUInt16BigEndian(bytes.Slice(at + 7)), BinaryPrimitives.ReadUInt16BigEndian(bytes.Slice(at + 5)))
                        : (0, 0);
                at += 2 + length;
            }
            return (0, 0);
        }

        private static bool IsSvg(byte[] data)
        {
            string head = Encoding.UTF8.GetString(data, 0, Math.Min(data.Length, 512)).TrimStart('\uFEFF', ' ', '\t', '\r', '\n');
            return head.StartsWith("<svg", StringComparison.Ordinal) ||
                   (head.StartsWith("<?xml", StringComparison.Ordinal) && head.Contains("<svg", StringComparison.Ordinal));
        }

        /// <summary>A bitmap file of the size, every pixel transparent black (32 bits a pixel).</summary>
        internal static byte[] BlankBitmap(int width, int height)
        {
            int pixels = checked(Math.Max(width, 0) * Math.Max(height, 0) * 4);
            var file = new byte[54 + pixels];
            file[0] = (byte)'B';
            file[1] = (byte)'M';
            Span<byte> header = file;
            BinaryPrimitives.WriteInt32LittleEndian(header.Slice(2), file.Length);
            BinaryPrimitives.WriteInt32LittleEndian(header.Slice(10), 54);
            BinaryPrimitives.WriteInt32LittleEndian(header.Slice(14), 40);
            BinaryPrimitives.WriteInt32LittleEndian(header.Slice(18), width);
            BinaryPrimitives.WriteInt32LittleEndian(header.Slice(22), height);
            BinaryPrimitives.WriteInt16LittleEndian(header.Slice(26), 1);
            BinaryPrimitives.WriteInt16LittleEndian(header.Slice(28), 32);
            BinaryPrimitives.WriteInt32LittleEndian(header.Slice(34), pixels);
            return file;
        }
    }

    /// <summary>An image of a presentation: the encoded data it was given, with the content type
    /// and size that data tells, and the SVG image it carries, if any. Its drawing image is a blank
    /// bitmap of its size (the model decodes nothing), made once until the image is replaced. It lies
    /// in the presentation whose collection holds it; taken out, in none.</summary>
    [Shared]
    public sealed partial class PPImage : IPPImage, IDisposable, IHeld<ImageCollection>, IClipData, MediaUses.IMarked
    {
        private byte[] data;

        /// <summary>The collection that holds the image, or null.</summary>
        [field: Link]
        internal ImageCollection Owner { get; set; }

        ImageCollection IHeld<ImageCollection>.Owner { get => Owner; set => Owner = value; }

        [NonSerialized] private bool takenOut;

        bool IHeldItem.TakenOut { get => takenOut; set => takenOut = value; }

        /// <summary>The collection the clip left when the last thing using it went, for a copy or
        /// a store that gives it back (see MediaUses.Back). Not saved, not copied.</summary>
        [NonSerialized] private ImageCollection leftFrom;

        internal ImageCollection LeftFrom { get => leftFrom; set => leftFrom = value; }

        [NonSerialized] private MediaUses.Mark marks;

        ref MediaUses.Mark MediaUses.IMarked.Marks => ref marks;

        [NonSerialized]
        private Image drawing;

        internal PPImage(byte[] data, ISvgImage svg)
        {
            this.data = data;
            SvgImage = svg;
        }

        internal bool Holds(ReadOnlySpan<byte> other) => ((ReadOnlySpan<byte>)data).SequenceEqual(other);

        /// <summary>The image's data itself, for a look that keeps nothing of it.</summary>
        internal ReadOnlySpan<byte> Data => data;

        ReadOnlySpan<byte> IClipData.Data => data;

        [NonSerialized] private ulong key;

        ulong IClipData.Key { get => key; set => key = value; }

        public void ReplaceImage(byte[] new_image_data)
        {
            if (new_image_data == null) throw new ArgumentNullException(nameof(new_image_data));
            Replace((byte[])new_image_data.Clone(), null);
        }

        public void ReplaceImage(Image new_image) => Replace(ImageData.Encode(new_image), null);

        public void ReplaceImage(IPPImage new_image)
        {
            if (new_image == null) throw new ArgumentNullException(nameof(new_image));
            Replace(new_image.BinaryData, new_image.SvgImage);
        }

        private void Replace(byte[] newData, ISvgImage svg)
        {
            byte[] was = data;
            data = newData;
            Rekeyed(was);
            SvgImage = svg;
            drawing = null;
        }

        /// <summary>The image's data changed from `was`: the key it kept is of the old data, under
        /// which the collection holding it may keep it.</summary>
        private void Rekeyed(byte[] was)
        {
            if (ReferenceEquals(was, data)) return;
            ulong old = key;
            key = 0;
            Owner?.Rekeyed(this, old);
        }

        public byte[] BinaryData => (byte[])data.Clone();

        public Image SystemImage => drawing ??= ImageData.Draw(data);

        /// <summary>The SVG image the image carries. An image made of an SVG image keeps that image's
        /// data as its own, so another SVG image given it becomes its data too (the old one is no
        /// longer held nor saved); none given keeps the data it has.</summary>
        public ISvgImage SvgImage
        {
            get;
            set
            {
                if (value != null && field != null && Holds(field.SvgData))
                {
                    byte[] was = data;
                    data = value.SvgData;
                    drawing = null;
                    Rekeyed(was);
                }
                field = value;
            }
        }

        public string ContentType => ImageData.ContentTypeOf(data);

        public int Width => ImageData.SizeOf(data).Width;

        public int Height => ImageData.SizeOf(data).Height;

        /// <summary>An image of the collection lies at no offset of its own.</summary>
        public int X => 0;

        public int Y => 0;

        /// <summary>Lets go of the drawing image; the data stays, so the image can still be used.</summary>
        public void Dispose()
        {
            EntryHooks.Called?.Invoke("PPImage.Dispose");
            drawing = null;
        }
    }

    /// <summary>The images of a presentation, in the order they were added, each of which knows the
    /// collection holding it, as the collection knows its presentation. Data equal to an image's is
    /// kept once: adding it again gives that image.</summary>
    public partial class ImageCollection : HoldingCollection<IPPImage, ImageCollection>, IImageCollection, IHolderOf
    {
        private protected override bool ItemsReached => false;

        /// <summary>The presentation whose images these are, or null.</summary>
        internal IPresentation Presentation { get; set; }

        object IHolderOf.Holder => Presentation;

        /// <summary>The images by their data, made on the first look for data (see ClipIndex).</summary>
        [NonSerialized] private Dictionary<ulong, object> index;

        private protected override void Entered(IPPImage item)
        {
            if (index != null) ClipIndex.Add(index, item);
            Reach.Begun(Presentation);
        }

        private protected override void Went(IPPImage item)
        {
            if (index != null) ClipIndex.Remove(index, item);
        }

        internal void Rekeyed(PPImage image, ulong was)
        {
            if (index != null) ClipIndex.Changed(index, image, was);
        }

        public IPPImage AddImage(IPPImage image_source)
        {
            if (image_source == null) throw new ArgumentNullException(nameof(image_source));
            if (image_source is PPImage own && ReferenceEquals(own.Owner, this)) return own;
            // An image of no collection (one taken out of this one) is taken as it is, unless an
            // image of the same data is here; one of another collection, or one that left another
            // with its last user, as an image of its own.
            if (image_source is PPImage { Owner: null } free && !MediaUses.LeftAnother(free, this) && Find(free) == null)
            {
                Add(free);
                return free;
            }
            return image_source is PPImage image ? Find(image) ?? Added(image.Data.ToArray(), image.SvgImage) : Add(image_source.BinaryData, image_source.SvgImage);
        }

        public IPPImage AddImage(Image image) => Add(ImageData.Encode(image), null);

        public IPPImage AddImage(Stream stream) => Add(ImageData.Read(stream), null);

        /// <summary>Reads the stream at once, whatever the behaviour: the model keeps no stream.</summary>
        public IPPImage AddImage(Stream stream, LoadingStreamBehavior loading_stream_behavior) => AddImage(stream);

        public IPPImage AddImage(byte[] buffer)
        {
            if (buffer == null) throw new ArgumentNullException(nameof(buffer));
            return Copied(buffer, null);
        }

        /// <summary>Keeps the SVG data as the image's data, with the SVG image it came from.</summary>
        public IPPImage AddImage(ISvgImage svg_image)
        {
            if (svg_image == null) throw new ArgumentNullException(nameof(svg_image));
            return Add(svg_image.SvgData, svg_image);
        }

        private IPPImage Find(ReadOnlySpan<byte> data) => (IPPImage)ClipIndex.Find(index ??= ClipIndex.Of(this), this, data);

        /// <summary>The image of the collection that holds the image's data (by the key that image keeps).</summary>
        private IPPImage Find(PPImage image) => (IPPImage)ClipIndex.Find(index ??= ClipIndex.Of(this), this, image.Data, ClipIndex.KeyOf(image));

        /// <summary>The image that holds the data, else a new one made on the data (the model's own).</summary>
        private IPPImage Add(byte[] data, ISvgImage svg) => Find(data) ?? Added(data, svg);

        /// <summary>The image that holds the data, else a new one made on a copy of it: data that
        /// is lent, or another's, is copied only where it is kept.</summary>
        private IPPImage Copied(ReadOnlySpan<byte> data, ISvgImage svg) => Find(data) ?? Added(data.ToArray(), svg);

        private IPPImage Added(byte[] data, ISvgImage svg)
        {
            var added = new PPImage(data, svg);
            Add(added);
            return added;
        }

        public ICollection AsICollection => this;

        public IEnumerable AsIEnumerable => this;
    }
}
