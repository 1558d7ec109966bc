using System;
using System.IO;

namespace Zelkor.Zeduva
{
    /// <summary>An audio clip of a presentation: its data and the content type told by its first bytes.
    /// It lies in the presentation whose collection holds it; taken out, in none.</summary>
    [Shared]
    public sealed partial class Audio : IAudio, IHeld<AudioCollection>, IClipData, MediaUses.IMarked
    {
        private readonly byte[] data;

        /// <summary>The collection that holds the clip, or null.</summary>
        [field: Link]
        internal AudioCollection Owner { get; set; }

        AudioCollection IHeld<AudioCollection>.Owner { get => Owner; set => Owner = value; }

        [NonSerialized] private bool takenOut;

        bool IHeldItem.TakenOut { get => takenOut; set => takenOut = value; }

        /// <summary>The collection the clip left when the last thing using it went, for a copy or
        /// a store that gives it back (see MediaUses.Back). Not saved, not copied.</summary>
        [NonSerialized] private AudioCollection leftFrom;

        internal AudioCollection LeftFrom { get => leftFrom; set => leftFrom = value; }

        [NonSerialized] private MediaUses.Mark marks;

        ref MediaUses.Mark MediaUses.IMarked.Marks => ref marks;

        internal Audio(byte[] data)
        {
            this.data = data;
            ContentType = ContentTypeOf(data);
        }

        public string ContentType { get; set; }

        public byte[] BinaryData => (byte[])data.Clone();

        public Stream GetStream() => new MemoryStream(data, false);

        /// <summary>The number of bytes the clip holds.</summary>
        internal int Length => data.Length;

        /// <summary>The clip's data itself, for a look that keeps nothing of it.</summary>
        internal ReadOnlySpan<byte> Data => data;

        ReadOnlySpan<byte> IClipData.Data => data;

        [NonSerialized] private ulong key;

        ulong IClipData.Key { get => key; set => key = value; }

        private static string ContentTypeOf(byte[] data)
        {
            bool Starts(string magic, int at = 0) => Signature.Has(data, magic, at);
            if (Starts("RIFF") && Starts("WAVE", 8)) return "audio/wav";
            if (Starts("ID3") || (data.Length > 1 && data[0] == 0xFF && (data[1] & 0xE0) == 0xE0)) return "audio/mpeg";
            if (Starts("OggS")) return "audio/ogg";
            if (Starts("fLaC")) return "audio/flac";
            if (Starts("MThd")) return "audio/midi";
            return "application/octet-stream";
        }
    }

    /// <summary>The audio clips of a presentation.</summary>
    public partial class AudioCollection : MediaClips<IAudio, AudioCollection>, IAudioCollection
    {
        public IAudio AddAudio(IAudio audio) => Keep(audio, nameof(audio));

        public IAudio AddAudio(Stream stream) => Keep(stream);

        /// <summary>Reads the stream at once, whatever the behaviour: the model keeps no stream.</summary>
        public IAudio AddAudio(Stream stream, LoadingStreamBehavior loading_stream_behavior) => Keep(stream);

        public IAudio AddAudio(byte[] audio_data) => Keep(audio_data, nameof(audio_data));

        protected override IAudio Make(byte[] data) => new Audio(data);

        protected override ReadOnlySpan<byte> DataOf(IAudio clip) => clip is Audio own ? own.Data : clip.BinaryData;
    }
}
