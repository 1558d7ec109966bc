using System;
using System.IO;

namespace Zelkor.Zeduva
{
    /// <summary>
    /// Makes presentations of the model. A presentation read from bytes, a stream or a file is the
    /// deck saved there in the model's own form (opened with the options' password where it is
    /// encrypted); bytes of any other form are refused. The information of a file or stream tells
    /// what its bytes are without opening a sealed deck (see <see cref="PresentationInfo"/>), and the
    /// text of a presentation is that of the presentation read. Missing sources are refused as the
    /// library refuses them.
    /// </summary>
    public partial class PresentationFactory : IPresentationFactory, IApart
    {
        public static PresentationFactory Instance { get; } = new PresentationFactory();

        public IPresentation CreatePresentation() => new Presentation();

        public IPresentation CreatePresentation(ILoadOptions options) => Presentation.New(options);

        public IPresentationInfo GetPresentationInfo(string file) =>
            file == null ? Info(null) : Info(FilePaths.Read(file, nameof(file)));

        public IPresentationInfo GetPresentationInfo(Stream stream) => Info(stream == null ? null : StreamData.Rest(stream));

        public IPresentation ReadPresentation(byte[] data) => Read(data, null);

        public IPresentation ReadPresentation(byte[] data, ILoadOptions options) => Read(data, options);

        public IPresentation ReadPresentation(Stream stream) => Read(stream, null);

        public IPresentation ReadPresentation(Stream stream, ILoadOptions options) => Read(stream, options);

        public IPresentation ReadPresentation(string file) => Read(file, null);

        public IPresentation ReadPresentation(string file, ILoadOptions options) => Read(file, options);

        public IPresentationText GetPresentationText(string file, TextExtractionArrangingMode mode) =>
            new PresentationText(ReadPresentation(file), mode);

        public IPresentationText GetPresentationText(Stream stream, TextExtractionArrangingMode mode) =>
            new PresentationText(ReadPresentation(stream), mode);

        public IPresentationText GetPresentationText(Stream stream, TextExtractionArrangingMode mode,
                                                     ILoadOptions options) =>
            new PresentationText(ReadPresentation(stream, options), mode);

        private static IPresentationInfo Info(byte[] data) =>
            data == null ? new PresentationInfo(new Presentation()) : new PresentationInfo(data);

        private static IPresentation Read(object source, ILoadOptions options)
        {
            var presentation = new Presentation();
            switch (source)
            {
                case byte[] bytes:
                    presentation.Load(bytes, options, () => "there are none");
                    break;
                case Stream stream:
                    presentation.Load(stream, options);
                    break;
                case string file:
                    presentation.Load(file, options);
                    break;
                default:
                    throw new ArgumentNullException(nameof(source));
            }
            return presentation;
        }
    }
}
