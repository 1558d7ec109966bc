namespace Zelkor.Zeduva
{
    /// <summary>A picture-frame shape that plays a clip: embedded (an audio clip of its presentation's,
    /// made of a stream's bytes or given), linked by file name, or a range of audio CD tracks; with its
    /// play settings.</summary>
    // The bytes of an embedded clip, which the clip itself holds.
    [NoLongerSaved("AudioFrame.data")]
    public partial class AudioFrame : PictureFrame, IAudioFrame, IUpgraded
    {
        [SavedAsBefore("AudioFrame.EmbeddedAudio")] private IAudio embeddedAudio;

        internal bool FromCD { get; set; }

        public int AudioCdStartTrack { get; set; }

        public int AudioCdStartTrackTime { get; set; }

        public int AudioCdEndTrack { get; set; }

        public int AudioCdEndTrackTime { get; set; }

        public AudioVolumeMode Volume { get; set; } = AudioVolumeMode.MEDIUM;

        public AudioPlayModePreset PlayMode { get; set; } = AudioPlayModePreset.ON_CLICK;

        public bool HideAtShowing { get; set; }

        public bool PlayLoopMode { get; set; }

        public bool PlayAcrossZeduva { get; set; }

        public bool RewindAudio { get; set; }

        /// <summary>Whether the frame holds its clip (not a linked file nor a CD).</summary>
        public bool Embedded => EmbeddedAudio != null;

        public string LinkPathLong { get; set; }

        public IAudio EmbeddedAudio
        {
            get => Links.Read(this, embeddedAudio);
            set => MediaUses.Store(this, ref embeddedAudio, value);
        }

        /// <summary>A frame of a form whose frames held their clips themselves plays its deck's clip
        /// of those bytes, as a frame made of bytes does.</summary>
        void IUpgraded.Upgraded()
        {
            if (embeddedAudio is Audio { Owner: null } clip && Slide?.Presentation is Presentation deck)
                EmbeddedAudio = ((AudioCollection)deck.Audios).Copied(clip.Data);
        }

        public IPictureFrame AsIPictureFrame => this;

        public override string ToString() =>
            FromCD ? "audio CD" : EmbeddedAudio is Audio clip ? $"audio {clip.Length} bytes" : $"audio {LinkPathLong}";
    }
}
