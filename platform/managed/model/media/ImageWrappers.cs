using System;
using System.Drawing;
using System.IO;

namespace Zelkor.Zeduva
{
    /// <summary>An image held for saving: the encoded data it was made of, its drawing image (a blank
    /// bitmap of its size) and the size its header tells. It saves the data it holds, in the data's
    /// own format only (the model converts no image data); disposed, it holds nothing.</summary>
    public partial class ImageWrapper : IImageWrapper
    {
        private byte[] data;

        private Image drawing;

        internal ImageWrapper(byte[] data) => this.data = data;

        private byte[] Data => data ?? throw new ObjectDisposedException(nameof(ImageWrapper));

        public void Save(string file_name) => FilePaths.Replace(file_name, nameof(file_name), Data);

        public void Save(Stream stream, PPImageFormat image_format)
        {
            if (stream == null) throw new ArgumentNullException(nameof(stream));
            stream.Write(InFormat(image_format));
        }

        public void Save(string file_name, PPImageFormat image_format) => FilePaths.Replace(file_name, nameof(file_name), InFormat(image_format));

        private byte[] InFormat(PPImageFormat format)
        {
            string contentType = ImageData.ContentTypeOf(Data);
            if (contentType != ContentTypeOf(format))
                throw new NotSupportedException($"The image is {contentType}; it cannot be saved as {format}.");
            return Data;
        }

        private static string ContentTypeOf(PPImageFormat format) => format switch
        {
            PPImageFormat.BMP or PPImageFormat.MEMORY_BMP => "image/bmp",
            PPImageFormat.EMF => "image/x-emf",
            PPImageFormat.EXIF or PPImageFormat.JPEG => "image/jpeg",
            PPImageFormat.GIF => "image/gif",
            PPImageFormat.ICON => "image/x-icon",
            PPImageFormat.PNG => "image/png",
            PPImageFormat.TIFF => "image/tiff",
            PPImageFormat.WMF => "image/x-wmf",
            _ => null,
        };

        public Image Image => drawing ?? Parts.Store(this, ref drawing, ImageData.Draw(Data));

        public Size Size
        {
            get
            {
                var (width, height) = ImageData.SizeOf(Data);
                return new Size(width, height);
            }
        }

        public IDisposable AsIDisposable => this;

        public void Dispose()
        {
            data = null;
            Parts.Store(this, ref drawing, null);
        }
    }

    /// <summary>Makes image wrappers of a drawing image, of a stream's bytes or of a file's.</summary>
    public partial class ImageWrapperFactory : IImageWrapperFactory, IApart
    {
        public IImageWrapper CreateImageWrapper(Image image) => new ImageWrapper(ImageData.Encode(image));

        public IImageWrapper CreateImageWrapper(Stream stream) => new ImageWrapper(ImageData.Read(stream));

        public IImageWrapper CreateImageWrapper(string file_name) => new ImageWrapper(FilePaths.Read(file_name, nameof(file_name)));
    }
}
