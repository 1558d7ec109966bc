using System;
using System.IO;

namespace Zelkor.Zeduva
{
    /// <summary>
    /// Makes presentations of the model. The model reads no document format: a presentation read
    /// from bytes, a stream or a file is a new empty one, and the text of a presentation is that of
    /// the presentation read. Missing sources are refused as the library refuses them.
    /// </summary>
    public partial class PresentationFactory : IPresentationFactory
    {
        public static PresentationFactory Instance { get; } = new PresentationFactory();

        public IPresentation CreatePresentation() => new Presentation();

        public IPresentation CreatePresentation(ILoadOptions options) => new Presentation();

        public IPresentationInfo GetPresentationInfo(string file) => new PresentationInfo();

        public IPresentationInfo GetPresentationInfo(Stream stream) => new PresentationInfo();

        public IPresentation ReadPresentation(byte[] data) => Read(data);

        public IPresentation ReadPresentation(byte[] data, ILoadOptions options) => Read(data);

        public IPresentation ReadPresentation(Stream stream) => Read(stream);

        public IPresentation ReadPresentation(Stream stream, ILoadOptions options) => Read(stream);

        public IPresentation ReadPresentation(string file) => Read(file);

        public IPresentation ReadPresentation(string file, ILoadOptions options) => Read(file);

        public IPresentationText GetPresentationText(string file, TextExtractionArrangingMode mode) =>
            new PresentationText(ReadPresentation(file), mode);

        public IPresentationText GetPresentationText(Stream stream, TextExtractionArrangingMode mode) =>
            new PresentationText(ReadPresentation(stream), mode);

        public IPresentationText GetPresentationText(Stream stream, TextExtractionArrangingMode mode,
                                                     ILoadOptions options) =>
            new PresentationText(ReadPresentation(stream, options), mode);

        private static IPresentation Read(object source) =>
            source != null ? new Presentation() : throw new ArgumentNullException(nameof(source));
    }
}
