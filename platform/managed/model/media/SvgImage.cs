using System;
using System.IO;
using System.Text;
using Zelkor.Zeduva.Import;

namespace Zelkor.Zeduva
{
    /// <summary>SVG content as it was given (UTF-8 bytes, text or a stream's bytes), with the
    /// resolver of its external resources and its base address, none unless given.</summary>
    [NoLongerSaved("SvgImage.ExternalResourceResolver")]
    public partial class SvgImage : ISvgImage
    {
        private readonly byte[] data;

        public SvgImage(byte[] data) : this(data, null, null) { }

        public SvgImage(string svg_content) : this(svg_content, null, null) { }

        public SvgImage(Stream stream) : this(stream, null, null) { }

        public SvgImage(byte[] data, IExternalResourceResolver external_res_resolver, string base_uri)
        {
            this.data = (byte[])(data ?? throw new ArgumentNullException(nameof(data))).Clone();
            ExternalResourceResolver = external_res_resolver;
            BaseUri = base_uri;
        }

        public SvgImage(string svg_content, IExternalResourceResolver external_res_resolver, string base_uri)
            : this(Utf8Text.Bytes(svg_content ?? throw new ArgumentNullException(nameof(svg_content))),
                   external_res_resolver, base_uri) { }

        public SvgImage(Stream stream, IExternalResourceResolver external_res_resolver, string base_uri)
            : this(ImageData.Read(stream), external_res_resolver, base_uri) { }

        public byte[] SvgData => (byte[])data.Clone();

        public string SvgContent => Encoding.UTF8.GetString(data);

        /// <summary>The resolver the image was made with: the caller's, which no deck holds, so a
        /// saved form keeps none of it.</summary>
        [field: NonSerialized]
        public IExternalResourceResolver ExternalResourceResolver { get; }

        public string BaseUri { get; }
    }
}
