using System;
using System.IO;

namespace Zelkor.Zeduva
{
    /// <summary>
    /// Makes presentations of the model. A presentation read from bytes, a stream or a file is the
    /// deck saved there in the model's own form, or a new one for bytes of any other form; the
    /// information of a file or stream reads it the same way and gives its document properties (those
    /// of a new presentation when no source is given), and the text of a presentation is that of the
    /// presentation read. Missing sources are refused as the library refuses them.
    /// </summary>
    public partial class PresentationFactory : IPresentationFactory
    {
        public static PresentationFactory Instance { get; } = new PresentationFactory();

        public IPresentation CreatePresentation() => new Presentation();

        public IPresentation CreatePresentation(ILoadOptions options) => new Presentation();

        public IPresentationInfo GetPresentationInfo(string file) =>
            Info(file == null ? new Presentation() : new Presentation(file));

        public IPresentationInfo GetPresentationInfo(Stream stream) =>
            Info(stream == null ? new Presentation() : new Presentation(stream));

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

        private static IPresentationInfo Info(Presentation read) => new PresentationInfo(read.DocumentProperties);

        private static IPresentation Read(object source)
        {
            byte[] data = source switch
            {
                byte[] bytes => bytes,
                Stream stream => StreamData.Rest(stream),
                string file => File.ReadAllBytes(FilePaths.Exact(file, nameof(source))),
                _ => throw new ArgumentNullException(nameof(source)),
            };
            var presentation = new Presentation();
            presentation.Load(data);
            return presentation;
        }
    }
}
