using System;
using System.IO;

namespace Zelkor.Zeduva
{
    /// <summary>A video of a presentation: its data and the content type told by its first bytes. It
    /// lies in the presentation whose collection holds it; taken out, in none.</summary>
    [Shared]
    public sealed partial class Video : IVideo, IHeld<VideoCollection>, IClipData, MediaUses.IMarked
    {
        private readonly byte[] data;

        /// <summary>The collection that holds the clip, or null.</summary>
        [field: Link]
        internal VideoCollection Owner { get; set; }

        VideoCollection IHeld<VideoCollection>.Owner { get => Owner; set => Owner = value; }

        [NonSerialized] private bool takenOut;

        bool IHeldItem.TakenOut { get => takenOut; set => takenOut = value; }

        /// <summary>The collection the clip left when the last thing using it went, for a copy or
        /// a store that gives it back (see MediaUses.Back). Not saved, not copied.</summary>
        [NonSerialized] private VideoCollection leftFrom;

        internal VideoCollection LeftFrom { get => leftFrom; set => leftFrom = value; }

        [NonSerialized] private MediaUses.Mark marks;

        ref MediaUses.Mark MediaUses.IMarked.Marks => ref marks;

        internal Video(byte[] data)
        {
            this.data = data;
            ContentType = ContentTypeOf(data);
        }

        public string ContentType { get; }

        public byte[] BinaryData => (byte[])data.Clone();

        public Stream GetStream() => new MemoryStream(data, false);

        /// <summary>The clip's data itself, for a look that keeps nothing of it.</summary>
        internal ReadOnlySpan<byte> Data => data;

        ReadOnlySpan<byte> IClipData.Data => data;

        [NonSerialized] private ulong key;

        ulong IClipData.Key { get => key; set => key = value; }

        private static string ContentTypeOf(byte[] data)
        {
            bool Starts(string magic, int at = 0) => Signature.Has(data, magic, at);
            bool StartsWith(params byte[] magic) => Signature.Has(data, magic);
            if (Starts("ftypqt", 4)) return "video/quicktime";
            if (Starts("ftyp", 4)) return "video/mp4";
            if (Starts("RIFF") && Starts("AVI ", 8)) return "video/x-msvideo";
            if (StartsWith(0x1A, 0x45, 0xDF, 0xA3)) return "video/webm";
            if (StartsWith(0x30, 0x26, 0xB2, 0x75)) return "video/x-ms-wmv";
            if (StartsWith(0x00, 0x00, 0x01, 0xBA) || StartsWith(0x00, 0x00, 0x01, 0xB3)) return "video/mpeg";
            if (Starts("OggS")) return "video/ogg";
            if (Starts("FLV")) return "video/x-flv";
            return "application/octet-stream";
        }
    }

    /// <summary>The videos of a presentation.</summary>
    public partial class VideoCollection : MediaClips<IVideo, VideoCollection>, IVideoCollection
    {
        public IVideo AddVideo(IVideo video) => Keep(video, nameof(video));

        public IVideo AddVideo(Stream stream) => Keep(stream);

        /// <summary>Reads the stream at once, whatever the behaviour: the model keeps no stream.</summary>
        public IVideo AddVideo(Stream stream, LoadingStreamBehavior loading_stream_behavior) => Keep(stream);

        public IVideo AddVideo(byte[] video_data) => Keep(video_data, nameof(video_data));

        protected override IVideo Make(byte[] data) => new Video(data);

        protected override ReadOnlySpan<byte> DataOf(IVideo clip) => clip is Video own ? own.Data : clip.BinaryData;
    }
}
